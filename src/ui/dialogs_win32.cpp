// The tray loop's view of the two dialog windows, forwarded to their modules.
#include "ui/dialogs_win32.h"

#include "ui/about_window_win32.h"
#include "ui/settings_window_win32.h"

namespace hushwell::win32 {

void register_settings_window_class() {
    ::hushwell::register_settings_window_class();
}

Result<HWND> create_settings_window(const std::shared_ptr<ScheduleState>& state, HWND tray_window) {
    return ::hushwell::create_settings_window({.state = state, .tray_window = tray_window});
}

void present_settings_window(HWND settings_window) {
    ::hushwell::present_settings_window(settings_window);
}

void show_startup_choice(HWND settings_window) {
    ::hushwell::show_startup_choice(settings_window);
}

void run_about_window(HWND owner) {
    ::hushwell::run_about_window(owner);
}

}  // namespace hushwell::win32
