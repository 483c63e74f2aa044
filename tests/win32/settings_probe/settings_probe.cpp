// A console program around the settings storage, for tests that need the real program
// folder, the real environment and a process that can be killed at any moment.
//
//   hushwell_settings_probe [--set NAME=VALUE | --unset NAME]... COMMAND
//     where          the program folder, portable mode (0 or 1) and the settings path
//     load           "ok" and the loaded record as the file text, or "error: <message>"
//     save N         the defaults with break_interval_minutes N: "ok" or "error: <message>"
//     save-loop A B  saves intervals A and B in turn until the process is ended; prints
//                    "saving" before the first save
//
// Output is UTF-8 with LF line ends. Exit code 0, or 1 for an error, 2 for bad arguments.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "config/settings_storage_win32.h"
#include "config/settings_writer.h"
#include "i18n/language.h"
#include "win32/text_win32.h"

namespace hushwell::win32 {
namespace {

void print(std::string_view text) {
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD written = 0;
    ::WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

void print_line(std::string_view text) {
    print(text);
    print("\n");
}

int report(const Status& status) {
    if (status) {
        print_line("ok");
        return 0;
    }
    print("error: ");
    print_line(status.error());
    return 1;
}

Settings with_interval(const std::string& minutes) {
    Settings settings = default_settings();
    settings.break_interval_minutes = static_cast<std::uint32_t>(std::stoul(minutes));
    return settings;
}

int run(const std::vector<std::string>& args) {
    std::size_t i = 0;
    for (; i + 1 < args.size() && args[i].starts_with("--"); i += 2) {
        const std::wstring value = win32::to_wide(args[i + 1]);
        if (args[i] == "--unset") {
            ::SetEnvironmentVariableW(value.c_str(), nullptr);
        } else if (args[i] == "--set" && value.find(L'=') != std::wstring::npos) {
            const std::size_t equals = value.find(L'=');
            ::SetEnvironmentVariableW(value.substr(0, equals).c_str(),
                                      value.substr(equals + 1).c_str());
        } else {
            return 2;
        }
    }
    const std::vector<std::string> command(args.begin() + static_cast<std::ptrdiff_t>(i),
                                           args.end());
    if (command.size() == 1 && command[0] == "where") {
        print_line(exe_folder());
        print_line(is_portable() ? "1" : "0");
        print_line(settings_path());
        return 0;
    }
    if (command.size() == 1 && command[0] == "load") {
        const Result<Settings> loaded = load_settings();
        if (!loaded) return report(Error{loaded.error()});
        print_line("ok");
        print(settings_file_text(*loaded).value());
        return 0;
    }
    if (command.size() == 2 && command[0] == "save") return report(save_settings(with_interval(command[1])));
    if (command.size() == 3 && command[0] == "save-loop") {
        const Settings records[2] = {with_interval(command[1]), with_interval(command[2])};
        print_line("saving");
        for (std::size_t n = 0;; ++n) {
            if (const Status saved = save_settings(records[n % 2]); !saved) return report(saved);
        }
    }
    return 2;
}

}  // namespace
}  // namespace hushwell::win32

int wmain(int argc, wchar_t** argv) {
    hushwell::set_current_language(hushwell::Language::English);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(hushwell::win32::from_wide(argv[i]));
    return hushwell::win32::run(args);
}
