#include "tray/tray_mode_win32.h"

#include "main/error_box_win32.h"

namespace hushwell {

int run_tray_mode() {
    show_error_box("The notification-area mode is not available in this build yet.");
    return 1;
}

}  // namespace hushwell
