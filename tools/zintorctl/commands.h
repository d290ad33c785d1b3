#pragma once
// The zintorctl commands, one file each.

#include <string>
#include <vector>

#include "context.h"

namespace zintor::ctl {

int RunList(Context& context, const std::vector<std::string>& args);
int RunHid(Context& context, const std::vector<std::string>& args);
int RunInfo(Context& context, const std::vector<std::string>& args);
int RunStatus(Context& context, const std::vector<std::string>& args);
int RunReadMemory(Context& context, const std::vector<std::string>& args);
int RunWriteMemory(Context& context, const std::vector<std::string>& args);

}  // namespace zintor::ctl
