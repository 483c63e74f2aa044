#pragma once
// What GetFileAttributesW says about a path: whether it names anything, a folder or a file,
// and whether it is read-only.

#include <windows.h>

#include <string>

namespace hushwell::win32 {

class FileAttributes {
public:
    explicit FileAttributes(DWORD bits) : bits_(bits) {}

    // False when the attributes cannot be read at all: nothing there, no access to the
    // folder, a malformed name, or the root of a network share (which Windows refuses).
    bool exists() const { return bits_ != INVALID_FILE_ATTRIBUTES; }
    bool is_folder() const { return exists() && has(FILE_ATTRIBUTE_DIRECTORY); }
    // Anything that exists and is not a folder.
    bool is_file() const { return exists() && !has(FILE_ATTRIBUTE_DIRECTORY); }
    bool is_read_only_file() const { return is_file() && has(FILE_ATTRIBUTE_READONLY); }

private:
    bool has(DWORD flag) const { return (bits_ & flag) != 0; }

    DWORD bits_;
};

// A link is described itself, not its target.
FileAttributes file_attributes(const std::wstring& path);
FileAttributes file_attributes(const std::string& utf8_path);

}  // namespace hushwell::win32
