#include "tray/startup_registration_win32.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "i18n/messages.h"
#include "tray/startup_command.h"
#include "win32/file_attributes_win32.h"
#include "win32/handles.h"
#include "win32/module_path_win32.h"
#include "win32/text_win32.h"

namespace hushwell::win32 {
namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kValueName[] = L"Hushwell";

std::string with_code(MessageKey key, LSTATUS code) {
    return format_message(key, {{"code", std::to_string(static_cast<unsigned long>(code))}});
}

// The stored command, or nothing when the value is missing, of another type or too short.
std::optional<std::wstring> read_run_value() {
    UniqueRegistryKey key;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_QUERY_VALUE, key.put()) !=
        ERROR_SUCCESS) {
        key.forget_failed_output();
        return std::nullopt;
    }
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExW(key.get(), kValueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ || size < 4) {
        return std::nullopt;
    }
    std::vector<wchar_t> data((size + 1) / 2, L'\0');
    DWORD read_size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(key.get(), kValueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                           &read_size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The data need not be NUL-terminated; the buffer's own length bounds it.
    std::wstring text(data.data(), data.size());
    if (const auto nul = text.find(L'\0'); nul != std::wstring::npos) text.resize(nul);
    return text;
}

}  // namespace

bool is_startup_enabled() {
    const auto stored = read_run_value();
    if (!stored) return false;
    const std::string path = startup_program_path(from_wide(*stored));
    return !path.empty() && file_attributes(path).is_file();
}

Status set_startup_enabled(bool enable) {
    if (enable) {
        UniqueRegistryKey key;
        const LSTATUS opened =
            ::RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_SET_VALUE, nullptr, key.put(), nullptr);
        if (opened != ERROR_SUCCESS) {
            key.forget_failed_output();
            return Error{with_code(MessageKey::StartupKeyFailed, opened)};
        }
        const auto exe = executable_path();
        if (!exe) return Error{format_message(MessageKey::ExePathFailed, {{"e", exe.error()}})};
        const std::wstring command = L"\"" + *exe + L"\"";
        const auto bytes = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
        const LSTATUS written = ::RegSetValueExW(key.get(), kValueName, 0, REG_SZ,
                                                 reinterpret_cast<const BYTE*>(command.c_str()), bytes);
        if (written != ERROR_SUCCESS) return Error{with_code(MessageKey::StartupEnableFailed, written)};
        return success();
    }
    UniqueRegistryKey key;
    const LSTATUS opened = ::RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, key.put());
    if (opened != ERROR_SUCCESS) key.forget_failed_output();
    if (opened == ERROR_FILE_NOT_FOUND) return success();
    if (opened != ERROR_SUCCESS) return Error{with_code(MessageKey::StartupKeyFailed, opened)};
    const LSTATUS deleted = ::RegDeleteValueW(key.get(), kValueName);
    if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND) {
        return Error{with_code(MessageKey::StartupDisableFailed, deleted)};
    }
    return success();
}

}  // namespace hushwell::win32
