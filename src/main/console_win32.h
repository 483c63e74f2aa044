#pragma once
// Command-mode output: everything goes to standard output, UTF-16 to a console and
// code-page bytes (UTF-8 without a console) to files and pipes.

#include <string_view>

namespace hushwell::win32 {

void attach_console();
void print_line(std::string_view text);

}  // namespace hushwell::win32
