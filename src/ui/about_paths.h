#pragma once
// Which folder and which licence file the About window's buttons open.

#include <functional>
#include <string>
#include <string_view>

namespace hushwell {

inline constexpr std::string_view kLicensesFileName = "THIRD_PARTY_LICENSES.txt";
inline constexpr std::string_view kAssetsFolderName = "assets";

// The licence file beside the executable, else in its assets folder; nothing (empty) when
// neither is a regular file.
std::string find_licenses_file(std::string_view exe_folder,
                               const std::function<bool(const std::string&)>& is_file);

// The settings file's folder, or the program folder when the settings path has none.
std::string settings_folder_to_open(std::string_view settings_path, std::string_view exe_folder);

}  // namespace hushwell
