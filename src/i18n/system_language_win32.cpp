#include "i18n/system_language_win32.h"

#include <windows.h>

namespace hushwell::win32 {
namespace {

std::uint16_t user_ui_language() { return ::GetUserDefaultUILanguage(); }

std::u16string user_locale_name() {
    wchar_t buffer[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = ::GetUserDefaultLocaleName(buffer, LOCALE_NAME_MAX_LENGTH);
    if (length <= 1) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(buffer), static_cast<std::size_t>(length - 1));
}

constexpr SystemLanguageQuery kWin32Query{&user_ui_language, &user_locale_name};

}  // namespace

const SystemLanguageQuery& win32_system_language_query() { return kWin32Query; }

}  // namespace hushwell::win32
