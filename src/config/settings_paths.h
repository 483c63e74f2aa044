#pragma once
// Where config.json lives, as pure rules over what the caller found out about the system:
// the program folder, the portable-mode marker and LOCALAPPDATA. Paths are joined with one
// backslash and never normalized or resolved.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hushwell {

inline constexpr std::string_view kSettingsFileName = "config.json";
inline constexpr std::string_view kSettingsFolderName = "Hushwell";
inline constexpr std::string_view kPortableMarkerName = "portable.txt";

// `folder` + "\" + `name`; a folder that already ends in a backslash gets no second one.
std::string join_path(std::string_view folder, std::string_view name);

// The folder part of a path (everything before its last backslash or slash), or nothing
// when the path has no folder part.
std::optional<std::string> parent_folder(std::string_view path);

// The program folder for the executable's path; "." when that path is unknown or has no
// folder part.
std::string program_folder_for(const std::optional<std::string>& executable_path);

// The settings path: the program folder's config.json in portable mode, otherwise
// LOCALAPPDATA (the program folder when unset), then Hushwell, then config.json.
std::string settings_path_for(std::string_view program_folder, bool portable,
                              const std::optional<std::string>& local_app_data);

// The settings path without its last component.
std::string settings_folder_of(std::string_view settings_path);

// "<settings path>.<process id>.tmp", beside the settings file.
std::string temporary_settings_path(std::string_view settings_path, std::uint32_t process_id);

}  // namespace hushwell
