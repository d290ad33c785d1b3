#pragma once
// zintorctl profile list|select|add|copy|rename|delete|reset|export|import:
// the profiles of a device kind, managed as the device page's profile panel
// manages them.

#include <string>
#include <vector>

#include "context.h"

namespace zintor::ctl {

int RunListProfiles(Context& context, const std::vector<std::string>& args);
int RunSelectProfile(Context& context, const std::vector<std::string>& args);
int RunAddProfile(Context& context, const std::vector<std::string>& args);
int RunCopyProfile(Context& context, const std::vector<std::string>& args);
int RunRenameProfile(Context& context, const std::vector<std::string>& args);
int RunDeleteProfile(Context& context, const std::vector<std::string>& args);
int RunResetProfile(Context& context, const std::vector<std::string>& args);
int RunExportProfile(Context& context, const std::vector<std::string>& args);
int RunImportProfile(Context& context, const std::vector<std::string>& args);

}  // namespace zintor::ctl
