#include "main/console_win32.h"

#include <windows.h>

#include <string>

#include "win32/text_win32.h"

namespace hushwell::win32 {
namespace {

bool is_usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

void write_to_file_or_pipe(HANDLE output, const std::wstring& line) {
    UINT code_page = ::GetConsoleOutputCP();
    if (code_page == 0) code_page = CP_UTF8;
    // Converted by its length, not up to a NUL, so that a NUL inside the text neither cuts
    // the line short nor loses its line feed.
    const int length = static_cast<int>(line.size());
    const int size =
        ::WideCharToMultiByte(code_page, 0, line.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (::WideCharToMultiByte(code_page, 0, line.data(), length, bytes.data(), size, nullptr,
                              nullptr) <= 0) {
        return;
    }
    DWORD written = 0;
    ::WriteFile(output, bytes.data(), static_cast<DWORD>(size), &written, nullptr);
}

}  // namespace

void attach_console() {
    if (is_usable(::GetStdHandle(STD_OUTPUT_HANDLE))) return;
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) return;
    ::AllocConsole();
}

void print_line(std::string_view text) {
    const std::wstring line = to_wide(text) + L'\n';
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (!is_usable(output)) return;
    if (::GetFileType(output) == FILE_TYPE_CHAR) {
        DWORD written = 0;
        ::WriteConsoleW(output, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        return;
    }
    write_to_file_or_pipe(output, line);
}

}  // namespace hushwell::win32
