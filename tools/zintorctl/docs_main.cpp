// zintorctl-docs: writes what the build installs beside zintorctl from its
// command table: the completion scripts and the generated part of its manual.
//   zintorctl-docs bash|zsh|manual-sections [OUTPUT]

#include <cstdio>
#include <fstream>
#include <cstring>
#include <string>

#include "completion_scripts.h"
#include "manual_sections.h"

int main(int argc, char** argv) {
  using namespace zintor::ctl;
  const char* what = argc == 2 || argc == 3 ? argv[1] : "";
  std::string text;
  if (std::strcmp(what, "bash") == 0) {
    text = BashCompletion();
  } else if (std::strcmp(what, "zsh") == 0) {
    text = ZshCompletion();
  } else if (std::strcmp(what, "manual-sections") == 0) {
    text = ManualSections();
  } else {
    std::fprintf(stderr, "usage: zintorctl-docs bash|zsh|manual-sections [OUTPUT]\n");
    return 2;
  }
  if (argc == 2) return std::fputs(text.c_str(), stdout) < 0 ? 1 : 0;
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "zintorctl-docs: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
