#pragma once
// The whole user configuration: the in-memory form of config.json and of the settings
// window's fields. Clock times, windows, the hotkey and the language are kept as their
// canonical texts; consumers parse them again when they need the value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/result.h"
#include "i18n/message_key.h"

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

// The record's fields in declared order, which is the order their rules are checked in:
// the first broken one is the one reported.
enum class SettingsField : std::uint8_t {
    BreakEnabled,
    BreakIntervalMinutes,
    BreakDurationSeconds,
    BreakFadeInSeconds,
    BreakBlackoutWindows,
    BedtimeEnabled,
    BedtimeTime,
    BedtimeFadeSeconds,
    BedtimeAutoHideSeconds,
    BedtimeReshowMinutes,
    BedtimeReshowUntilHour,
    BedtimeHotkey,
    Language,
};
inline constexpr std::size_t kSettingsFieldCount = static_cast<std::size_t>(SettingsField::Language) + 1;

// The inclusive range of a numeric field and the message that states it. The seconds of a
// fade take fractions within their range; every other numeric field is a whole number.
struct FieldLimits {
    SettingsField field;
    std::uint32_t min;
    std::uint32_t max;
    MessageKey out_of_range;
};

inline constexpr std::array<FieldLimits, 7> kFieldLimits{{
    {SettingsField::BreakIntervalMinutes, 1, 480, MessageKey::BreakIntervalRange},
    {SettingsField::BreakDurationSeconds, 5, 3600, MessageKey::BreakDurationRange},
    {SettingsField::BreakFadeInSeconds, 0, 120, MessageKey::BreakFadeRange},
    {SettingsField::BedtimeFadeSeconds, 0, 600, MessageKey::BedtimeFadeRange},
    {SettingsField::BedtimeAutoHideSeconds, 0, 3600, MessageKey::BedtimeAutoHideRange},
    {SettingsField::BedtimeReshowMinutes, 0, 240, MessageKey::BedtimeReshowRange},
    {SettingsField::BedtimeReshowUntilHour, 0, 23, MessageKey::ReshowUntilRange},
}};

// The limits of a numeric field; asking for those of another field does not compile.
consteval const FieldLimits& field_limits(SettingsField field) {
    for (const FieldLimits& limits : kFieldLimits) {
        if (limits.field == field) return limits;
    }
    throw "a field without limits";
}

inline constexpr std::size_t kMaxBlackoutWindows = 16;

Settings default_settings();

// Success, or the message of the rule the value of `field` breaks, in the current language.
// Every rule is about one field alone.
Status check_setting(const Settings& settings, SettingsField field);

// Success, or the message of the first rule the record breaks, in the current language.
Status validate_settings(const Settings& settings);

}  // namespace hushwell
