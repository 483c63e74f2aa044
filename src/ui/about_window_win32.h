#pragma once
// The About window: name and version, where the settings file is, the product's web page,
// the open-source components, and buttons for the settings folder and the licence texts.
// It runs its own message loop and returns when it has closed.

#include <windows.h>

#include <functional>
#include <string>

namespace hushwell::win32 {

inline constexpr wchar_t kAboutWindowClass[] = L"HushwellAboutWindow";

// The outside world the window reaches; tests replace it.
struct AboutWindowServices {
    std::function<std::string()> settings_path;
    std::function<std::string()> exe_folder;
    // True for an existing entry that is not a folder.
    std::function<bool(const std::string& path)> is_file;
    // Creates the folder with every missing parent; failures are ignored.
    std::function<void(const std::string& folder)> create_folders;
    // ShellExecuteW(owner, verb, target, no parameters, no folder, SW_SHOWNORMAL); the
    // result is ignored.
    std::function<void(HWND owner, const wchar_t* verb, const std::wstring& target)> shell_execute;
};

// The settings storage's paths and file system, and the shell.
AboutWindowServices production_about_window_services();

// Builds and shows the window, disabling `owner` (may be null) while it is up, and runs
// its loop until it closes. On WM_QUIT the window closes and WM_QUIT is posted again with
// the same exit code, so that the caller's loop ends too.
void run_about_window(HWND owner,
                      const AboutWindowServices& services = production_about_window_services());

}  // namespace hushwell::win32
