#pragma once
// UTF-16 at the Win32 edge: conversions to and from the core's UTF-8 text, and the
// system's own descriptions of error codes.

#include <windows.h>

#include <string>
#include <string_view>

namespace hushwell::win32 {

std::wstring to_wide(std::string_view utf8);
std::string from_wide(std::wstring_view wide);

// FormatMessageW's description of `code`, trailing white space removed; empty if none.
std::string system_message(DWORD code);
// File operations: "<description> (os error N)".
std::string os_error_text(DWORD code);
// Window, shell and synchronisation calls: the Win32 error code shown as the HRESULT that
// wraps it, "<description> (0x8007XXXX)", or the HRESULT alone when the system has no
// description.
std::string win32_error_as_hresult_text(DWORD code);

}  // namespace hushwell::win32
