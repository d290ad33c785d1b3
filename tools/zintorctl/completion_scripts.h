#pragma once
// Shell completion scripts for zintorctl, written from the same table as
// --help (help_table.h), so that a new command or option completes as soon
// as it is registered.

#include <string>

namespace zintor::ctl {

std::string BashCompletion();
std::string ZshCompletion();

}  // namespace zintor::ctl
