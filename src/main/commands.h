#pragma once
// Command mode: one command chosen by the first argument, its output printed line by line.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "main/command_line.h"

namespace hushwell {

// What the commands need from the system; the Win32 layer fills it in, tests fake it.
struct CommandPlatform {
    std::function<void(std::string_view)> print_line;
    // The commands with a platform of their own (--check, --make-portable), ready to run.
    std::function<int()> run_check;
    std::function<int()> run_make_portable;
    // The test screens, given the arguments after their command word.
    std::function<int(const std::vector<std::string>&)> run_break;
    std::function<int(const std::vector<std::string>&)> run_bedtime;
};

enum ExitCode : int {
    kExitSuccess = 0,
    kExitFailure = 1,
};

// "Error: " in the current language, then the text: how command mode reports a failure.
std::string error_line(std::string_view text);

// Prints the error line through any command's platform (anything with a print_line).
template <typename Platform>
void print_error(const Platform& platform, std::string_view text) {
    platform.print_line(error_line(text));
}

// Prints the error line and gives the failure exit code, for `return fail_with_error(…)`.
template <typename Platform>
int fail_with_error(const Platform& platform, std::string_view text) {
    print_error(platform, text);
    return kExitFailure;
}

void print_help(const CommandPlatform& platform);
std::string version_text();

int run_command(const Arguments& arguments, const CommandPlatform& platform);

}  // namespace hushwell
