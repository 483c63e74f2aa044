#include "main/error_box_win32.h"

#include <windows.h>

#include "i18n/messages.h"
#include "win32/text_win32.h"

namespace hushwell::win32 {

void show_error_box(std::string_view text) {
    const std::wstring caption = to_wide(message_text(MessageKey::AppName));
    ::MessageBoxW(nullptr, to_wide(text).c_str(), caption.c_str(), MB_ICONERROR);
}

}  // namespace hushwell::win32
