#include "main/screen_commands_win32.h"

#include <utility>

#include "overlay/overlay_screens_win32.h"

namespace hushwell::win32 {

ScreenCommandPlatform win32_screen_command_platform(
    std::function<void(std::string_view)> print_line,
    std::function<Result<Settings>()> load_settings) {
    ScreenCommandPlatform platform;
    platform.print_line = std::move(print_line);
    platform.load_settings = std::move(load_settings);
    platform.screens = win32_screen_calls();
    return platform;
}

}  // namespace hushwell::win32
