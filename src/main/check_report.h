#pragma once
// --check: loads and checks the settings, the hotkey and the screen metrics, and reports
// what a tray instance would do with them. It changes nothing.

#include <functional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "config/settings.h"

namespace hushwell {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct CheckPlatform {
    std::function<void(std::string_view)> print_line;
    std::function<std::string()> exe_folder;
    std::function<std::string()> settings_path;
    std::function<bool(const std::string&)> is_regular_file;
    std::function<bool()> is_portable;
    std::function<Result<Settings>()> load_settings;
    std::function<bool()> is_startup_enabled;
    std::function<ScreenSize()> screen_size;
};

// 0 when every check passed and the report was printed, 1 after a single error line.
int run_check(const CheckPlatform& platform);

}  // namespace hushwell
