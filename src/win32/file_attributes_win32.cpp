#include "win32/file_attributes_win32.h"

#include "win32/text_win32.h"

namespace hushwell::win32 {

FileAttributes file_attributes(const std::wstring& path) {
    return FileAttributes(::GetFileAttributesW(path.c_str()));
}

FileAttributes file_attributes(const std::string& utf8_path) {
    return file_attributes(to_wide(utf8_path));
}

}  // namespace hushwell::win32
