#include "ui/about_paths.h"

#include <optional>

#include "config/settings_paths.h"

namespace hushwell {

std::string find_licenses_file(std::string_view exe_folder,
                               const std::function<bool(const std::string&)>& is_file) {
    const std::string beside = join_path(exe_folder, kLicensesFileName);
    if (is_file(beside)) return beside;
    const std::string in_assets =
        join_path(join_path(exe_folder, kAssetsFolderName), kLicensesFileName);
    if (is_file(in_assets)) return in_assets;
    return {};
}

std::string settings_folder_to_open(std::string_view settings_path, std::string_view exe_folder) {
    const std::optional<std::string> folder = parent_folder(settings_path);
    return folder ? *folder : std::string(exe_folder);
}

}  // namespace hushwell
