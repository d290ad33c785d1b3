#pragma once
// The OPTIONS and COMMANDS sections of zintorctl's manual page, in scdoc
// markup, written from the same table as --help (help_table.h). The build
// puts them into the page's hand-written text (data/man/zintorctl.1.scd).

#include <string>

namespace zintor::ctl {

std::string ManualSections();

}  // namespace zintor::ctl
