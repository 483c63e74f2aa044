#pragma once
// The tray program's life on the main thread: one instance per logon session, the first
// start's config.json, the hidden window and its icon, the three scheduler threads, the
// message loop and the ordered shut-down.

#include <windows.h>

#include <functional>
#include <memory>

#include "common/result.h"
#include "config/settings.h"
#include "scheduler/screen_interface.h"
#include "tray/tray_icon.h"
#include "tray/tray_shell_win32.h"

namespace hushwell::win32 {

inline constexpr wchar_t kSingleInstanceMutex[] = L"Local\\Hushwell-SingleInstance-v1";

// The dialog windows as the loop calls them; production binds the settings and About windows.
struct TrayDialogs {
    std::function<void()> register_settings_class;
    std::function<Result<HWND>(const std::shared_ptr<ScheduleState>&, HWND tray_window)>
        create_settings;
    // Shows the window; a hidden one is filled from the live settings first.
    std::function<void(HWND settings_window)> present_settings;
    std::function<void(HWND settings_window)> show_startup_choice;
    std::function<void(HWND owner)> run_about;
};

// Everything the run reaches outside its own windows, so that a test can run the whole
// loop without a shell, real screens or a settings file.
struct TrayEnvironment {
    std::function<std::unique_ptr<TrayIconShell>(HWND window, const TrayImages& images)>
        make_icon_shell;
    ScreenCalls screens;
    TrayDialogs dialogs;
    // Writes config.json when the settings path names no file yet; the outcome is ignored.
    std::function<void(const Settings& settings)> save_on_first_start;
    // Null: the tray window is top-level, as the shell's broadcasts and a second instance
    // need it. HWND_MESSAGE lets the loop run where no desktop can be drawn on (tests).
    HWND window_parent = nullptr;
};

TrayEnvironment production_tray_environment();

// Success after a normal exit and when another instance was found; otherwise the text to
// show in the error box.
Status run_tray(Settings settings);
Status run_tray(Settings settings, TrayEnvironment environment);

}  // namespace hushwell::win32
