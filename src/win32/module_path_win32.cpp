#include "win32/module_path_win32.h"

#include <windows.h>

#include "win32/text_win32.h"

namespace hushwell::win32 {

Result<std::wstring> executable_path() {
    // Long-path aware: grow the buffer until the path fits (32767 units at most).
    std::wstring buffer(MAX_PATH, L'\0');
    while (true) {
        ::SetLastError(ERROR_SUCCESS);
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return Error{os_error_text(::GetLastError())};
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        if (buffer.size() >= 32768) return Error{os_error_text(ERROR_INSUFFICIENT_BUFFER)};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace hushwell::win32
