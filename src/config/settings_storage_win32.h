#pragma once
// The settings storage on the real Windows file system: the program folder, portable mode,
// the settings path, and loading and saving config.json.

#include <string>

#include "common/result.h"
#include "config/settings.h"
#include "config/settings_storage.h"

namespace hushwell::win32 {

// The real system: GetModuleFileNameW, the process environment, GetFileAttributesW,
// CreateFileW / ReadFile / WriteFile / FlushFileBuffers, CreateDirectoryW, MoveFileExW.
const settings_storage::SettingsFileSystem& windows_settings_file_system();

std::string exe_folder();
bool is_portable();
std::string settings_path();
Result<Settings> load_settings();
Status save_settings(const Settings& settings);

}  // namespace hushwell::win32
