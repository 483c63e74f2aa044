#include "config/settings_paths.h"

namespace hushwell {
namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::string join_path(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && !is_separator(out.back())) out.push_back('\\');
    out.append(name);
    return out;
}

std::optional<std::string> parent_folder(std::string_view path) {
    const std::size_t last = path.find_last_of("\\/");
    if (last == std::string_view::npos) return std::nullopt;
    // A root keeps its separator ("\", "C:\"): without it "C:" would mean the current
    // folder of drive C.
    const bool is_root = last == 0 || (last == 2 && path[1] == ':');
    return std::string(path.substr(0, is_root ? last + 1 : last));
}

std::string program_folder_for(const std::optional<std::string>& executable_path) {
    if (!executable_path) return ".";
    std::optional<std::string> folder = parent_folder(*executable_path);
    if (!folder || folder->empty()) return ".";
    return std::move(*folder);
}

std::string settings_path_for(std::string_view program_folder, bool portable,
                              const std::optional<std::string>& local_app_data) {
    if (portable) return join_path(program_folder, kSettingsFileName);
    // An empty variable names no folder; treating it as set would put the settings in
    // whatever the current folder happens to be.
    const std::string_view base =
        local_app_data && !local_app_data->empty() ? std::string_view(*local_app_data)
                                                   : program_folder;
    return join_path(join_path(base, kSettingsFolderName), kSettingsFileName);
}

std::string settings_folder_of(std::string_view settings_path) {
    return parent_folder(settings_path).value_or(".");
}

std::string temporary_settings_path(std::string_view settings_path, std::uint32_t process_id) {
    std::string out(settings_path);
    out.push_back('.');
    out.append(std::to_string(process_id));
    out.append(".tmp");
    return out;
}

}  // namespace hushwell
