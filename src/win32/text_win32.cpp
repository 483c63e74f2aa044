#include "win32/text_win32.h"

#include <cstdio>

#include "i18n/unicode.h"
#include "win32/handles.h"

namespace hushwell::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide text is UTF-16");

std::wstring to_wide(std::string_view utf8) {
    const std::u16string utf16 = utf8_to_utf16(utf8);
    return std::wstring(utf16.begin(), utf16.end());
}

std::string from_wide(std::wstring_view wide) {
    return utf16_to_utf8(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

std::string system_message(DWORD code) {
    UniqueLocalMemory buffer;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is where the text's address goes.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(buffer.put()), 0, nullptr);
    if (length == 0) {
        buffer.forget_failed_output();
        return {};
    }
    if (!buffer) return {};
    const std::string text =
        from_wide(std::wstring_view(static_cast<const wchar_t*>(buffer.get()), length));
    return std::string(trim_white_space(text));
}

std::string os_error_text(DWORD code) {
    return system_message(code) + " (os error " + std::to_string(code) + ")";
}

std::string win32_error_as_hresult_text(DWORD code) {
    const auto hresult = static_cast<unsigned long>(HRESULT_FROM_WIN32(code));
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08lX", hresult);
    const std::string description = system_message(code);
    return description.empty() ? std::string(hex) : description + " (" + hex + ")";
}

}  // namespace hushwell::win32
