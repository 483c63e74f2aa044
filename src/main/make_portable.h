#pragma once
// --make-portable: the marker file beside the executable, and a first copy of the user's
// settings next to it. Never overwrites, never deletes, safe to repeat.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace hushwell {

struct PortablePlatform {
    std::function<void(std::string_view)> print_line;
    std::function<std::string()> exe_folder;
    std::function<std::optional<std::string>(const char* name)> environment;
    // Whether the path's attributes can be read at all, and whether it is a regular file.
    std::function<bool(const std::string&)> path_exists;
    std::function<bool(const std::string&)> is_file;
    // Creates or empties the file and writes the bytes; the error is the system's text.
    std::function<Status(const std::string& path, std::string_view bytes)> write_new_file;
    std::function<Status(const std::string& from, const std::string& to)> copy_file;
    // The system's text for a name that something else (a folder) already has.
    std::function<std::string()> name_taken_error;
};

inline constexpr std::string_view kPortableMarkerText = "portable\r\n";

int run_make_portable(const PortablePlatform& platform);

}  // namespace hushwell
