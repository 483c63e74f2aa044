#pragma once

#include "main/command_line.h"

namespace hushwell::win32 {

// Makes standard output usable, fixes the interface language, runs one command.
int run_command_mode(const Arguments& arguments);

}  // namespace hushwell::win32
