#include "config/settings_storage.h"

#include "config/settings_paths.h"
#include "config/settings_reader.h"
#include "config/settings_writer.h"
#include "i18n/messages.h"

namespace hushwell::settings_storage {
namespace {

Result<Settings> read_settings_file(const SettingsFileSystem& system, const std::string& path) {
    const Result<std::string> bytes = system.read_file(path);
    if (!bytes) return Error{format_message(MessageKey::ConfigReadFailed, {{"e", bytes.error()}})};
    return read_settings_text(*bytes);
}

}  // namespace

std::string exe_folder(const SettingsFileSystem& system) {
    return program_folder_for(system.executable_path());
}

bool is_portable(const SettingsFileSystem& system) {
    return system.is_file(join_path(exe_folder(system), kPortableMarkerName));
}

std::string settings_path(const SettingsFileSystem& system) {
    const std::string folder = exe_folder(system);
    const bool portable = system.is_file(join_path(folder, kPortableMarkerName));
    return settings_path_for(folder, portable, system.environment("LOCALAPPDATA"));
}

Result<Settings> load_settings(const SettingsFileSystem& system) {
    const std::string path = settings_path(system);
    if (system.is_file(path)) return read_settings_file(system, path);

    const std::string beside_program = join_path(exe_folder(system), kSettingsFileName);
    if (beside_program != path && system.is_file(beside_program)) {
        return read_settings_file(system, beside_program);
    }
    return default_settings();
}

Status save_settings(const SettingsFileSystem& system, const Settings& settings) {
    if (Status valid = validate_settings(settings); !valid) return valid;

    const std::string path = settings_path(system);
    const std::string folder = settings_folder_of(path);
    if (Status created = system.create_folders(folder); !created) {
        return Error{format_message(MessageKey::SettingsFolderFailed,
                                    {{"path", folder}, {"e", created.error()}})};
    }

    const Result<std::string> text = settings_file_text(settings);
    if (!text) return Error{text.error()};

    const std::string temporary = temporary_settings_path(path, system.process_id());
    if (Status written = system.write_file(temporary, *text); !written) {
        return Error{format_message(MessageKey::TempFileFailed, {{"e", written.error()}})};
    }

    if (system.replace_file(temporary, path)) return success();
    // Some systems refuse to replace a file in place; getting the old file out of the way
    // and moving again gets past that. The old file is moved aside rather than deleted, so
    // that it can be put back when the second move fails as well; the temporary file is
    // then kept too, so that neither the old nor the new settings are lost.
    const std::string aside = path + "." + std::to_string(system.process_id()) + ".old";
    // Only a file is moved aside: a folder in its place stays where the user put it.
    const bool moved_aside = system.is_file(path) && system.replace_file(path, aside).ok();
    if (Status moved = system.replace_file(temporary, path); !moved) {
        if (moved_aside) (void)system.replace_file(aside, path);
        return Error{format_message(MessageKey::SaveFailed, {{"e", moved.error()}})};
    }
    if (moved_aside) system.delete_file(aside);
    return success();
}

}  // namespace hushwell::settings_storage
