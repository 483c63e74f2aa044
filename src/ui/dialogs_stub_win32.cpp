// Until the dialog windows are built, the tray's loop runs with none: the settings window
// does not exist and the About window closes at once.
#include "ui/dialogs_win32.h"

namespace hushwell::win32 {

void register_settings_window_class() {}

Result<HWND> create_settings_window(const std::shared_ptr<ScheduleState>&, HWND) {
    return static_cast<HWND>(nullptr);
}

void fill_settings_window(HWND) {}

void run_about_window(HWND) {}

}  // namespace hushwell::win32
