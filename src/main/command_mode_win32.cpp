#include "main/command_mode_win32.h"

#include <windows.h>

#include "config/settings_storage_win32.h"
#include "i18n/language.h"
#include "main/check_report.h"
#include "main/commands.h"
#include "main/console_win32.h"
#include "main/make_portable.h"
#include "main/screen_commands_win32.h"
#include "tray/startup_registration_win32.h"
#include "win32/file_attributes_win32.h"
#include "win32/text_win32.h"

namespace hushwell::win32 {
namespace {

CheckPlatform check_platform() {
    const auto& files = windows_settings_file_system();
    CheckPlatform platform;
    platform.print_line = &print_line;
    platform.exe_folder = [] { return exe_folder(); };
    platform.settings_path = [] { return settings_path(); };
    platform.is_regular_file = files.is_file;
    platform.is_portable = [] { return is_portable(); };
    platform.load_settings = [] { return load_settings(); };
    platform.is_startup_enabled = [] { return is_startup_enabled(); };
    platform.screen_size = [] {
        return ScreenSize{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    };
    return platform;
}

Status copy_file_if_absent(const std::string& from, const std::string& to) {
    // COPY_FILE_FAIL_IF_EXISTS: the caller checked, but another process may have been faster.
    if (!::CopyFileExW(to_wide(from).c_str(), to_wide(to).c_str(), nullptr, nullptr, nullptr,
                       COPY_FILE_FAIL_IF_EXISTS)) {
        return Error{os_error_text(::GetLastError())};
    }
    return success();
}

PortablePlatform portable_platform() {
    const auto& files = windows_settings_file_system();
    PortablePlatform platform;
    platform.print_line = &print_line;
    platform.exe_folder = [] { return exe_folder(); };
    platform.environment = [&files](const char* name) { return files.environment(name); };
    platform.path_exists = [](const std::string& path) { return file_attributes(path).exists(); };
    platform.is_file = files.is_file;
    platform.write_new_file = files.write_file;
    platform.copy_file = &copy_file_if_absent;
    platform.name_taken_error = [] { return os_error_text(ERROR_ALREADY_EXISTS); };
    return platform;
}

}  // namespace

int run_command_mode(const Arguments& arguments) {
    attach_console();
    const auto loaded = load_settings();
    set_current_language(language_from_setting(loaded ? loaded->language : "auto"));

    CommandPlatform platform;
    platform.print_line = &print_line;
    platform.run_check = [] { return run_check(check_platform()); };
    platform.run_make_portable = [] { return run_make_portable(portable_platform()); };
    const auto screens = win32_screen_command_platform(&print_line, [] { return load_settings(); });
    platform.run_break = [&screens](const std::vector<std::string>& further) {
        return run_break_command(further, screens);
    };
    platform.run_bedtime = [&screens](const std::vector<std::string>& further) {
        return run_bedtime_command(further, screens);
    };
    return run_command(arguments, platform);
}

}  // namespace hushwell::win32
