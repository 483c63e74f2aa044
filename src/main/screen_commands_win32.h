#pragma once
// The --break and --bedtime commands with the real screens.

#include <functional>
#include <string_view>

#include "main/screen_commands.h"

namespace hushwell::win32 {

ScreenCommandPlatform win32_screen_command_platform(
    std::function<void(std::string_view)> print_line,
    std::function<Result<Settings>()> load_settings);

}  // namespace hushwell::win32
