#pragma once
// The --break and --bedtime commands: show one test screen now, with the settings' values
// or the seconds given on the command line.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "config/settings.h"
#include "scheduler/screen_interface.h"

namespace hushwell {

// What the two commands need from the system; the Win32 layer fills it in, tests fake it.
struct ScreenCommandPlatform {
    std::function<void(std::string_view)> print_line;
    std::function<Result<Settings>()> load_settings;
    ScreenCalls screens;
};

// One or more ASCII digits after an optional single "+", fitting 32 bits and lying in
// low … high; nothing else (no sign, space, point or unit).
std::optional<std::uint32_t> parse_seconds_argument(std::string_view text, std::uint32_t low,
                                                    std::uint32_t high);

// The arguments after "--break" / "--bedtime". Exit code 0 or 1.
int run_break_command(const std::vector<std::string>& further_arguments,
                      const ScreenCommandPlatform& platform);
int run_bedtime_command(const std::vector<std::string>& further_arguments,
                        const ScreenCommandPlatform& platform);

}  // namespace hushwell
