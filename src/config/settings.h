#pragma once
// The whole user configuration: the in-memory form of config.json and of the settings
// window's fields. Clock times, windows, the hotkey and the language are kept as their
// canonical texts; consumers parse them again when they need the value.

#include <cstdint>
#include <string>
#include <vector>

#include "common/result.h"

namespace hushwell {

struct Settings {
    bool break_enabled = true;
    std::uint32_t break_interval_minutes = 45;
    std::uint32_t break_duration_seconds = 90;
    double break_fade_in_seconds = 10.0;
    std::vector<std::string> break_blackout_windows = {"16:55-17:30"};
    bool bedtime_enabled = true;
    std::string bedtime_time = "23:00";
    double bedtime_fade_seconds = 60.0;
    std::uint32_t bedtime_auto_hide_seconds = 0;
    std::uint32_t bedtime_reshow_minutes = 15;
    std::uint32_t bedtime_reshow_until_hour = 3;
    std::string bedtime_hotkey = "Ctrl+Shift+Q";
    std::string language = "auto";

    bool operator==(const Settings&) const = default;
};

inline constexpr std::size_t kMaxBlackoutWindows = 16;

Settings default_settings();

// Success, or the message of the first rule the record breaks, in the current language.
Status validate_settings(const Settings& settings);

}  // namespace hushwell
