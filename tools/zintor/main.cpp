// zintor: the tray program. See src/shell/app/program.h.

#include "shell/app/program.h"

int main(int argc, char** argv) { return zintor::app::RunProgram(argc, argv); }
