#include "tray/tray_mode_win32.h"

#include <utility>

#include "config/settings_storage_win32.h"
#include "i18n/language.h"
#include "main/error_box_win32.h"
#include "tray/tray_run_win32.h"

namespace hushwell::win32 {

int run_tray_mode() {
    Result<Settings> loaded = load_settings();
    if (!loaded) {
        // No language has been chosen yet, so the box speaks the system language.
        show_error_box(loaded.error());
        return 1;
    }
    set_current_language(language_from_setting(loaded->language));
    const Status ran = run_tray(std::move(loaded).value());
    if (!ran) {
        show_error_box(ran.error());
        return 1;
    }
    return 0;
}

}  // namespace hushwell::win32
