#include "config/settings.h"

#include <string>

#include "config/clock_time.h"
#include "i18n/language.h"
#include "i18n/messages.h"
#include "wininput/hotkey_text.h"

namespace hushwell {
namespace {

// Written so that NaN fails too: every comparison with it is false.
Status check_limits(double value, const FieldLimits& limits) {
    if (value >= limits.min && value <= limits.max) return success();
    return Error{format_message(limits.out_of_range)};
}

Status check_windows(const std::vector<std::string>& windows) {
    // The count is checked before any item is parsed, so a long list of bad windows is
    // reported as too long rather than by its first bad item.
    if (windows.size() > kMaxBlackoutWindows) {
        const std::string max = std::to_string(kMaxBlackoutWindows);
        return Error{format_message(MessageKey::TooManyWindows, {{"max", max}})};
    }
    for (const std::string& window : windows) {
        const Result<BlackoutWindow> parsed = parse_blackout_window(window);
        if (!parsed) return Error{parsed.error()};
    }
    return success();
}

Status check_bedtime(const std::string& bedtime) {
    const Result<ClockTime> time = parse_clock_time(bedtime);
    if (time) return success();
    return Error{format_message(MessageKey::BedtimeTimeInvalid, {{"err", time.error()}})};
}

Status check_hotkey(const std::string& text) {
    const Result<Hotkey> hotkey = parse_hotkey(text);
    if (hotkey) return success();
    return Error{hotkey.error()};
}

Status check_language(const std::string& language) {
    if (is_valid_language_setting(language)) return success();
    return Error{
        format_message(MessageKey::LanguageUnknown, {{"value", quoted_excerpt(language)}})};
}

}  // namespace

Settings default_settings() {
    return Settings{};
}

Status check_setting(const Settings& s, SettingsField field) {
    using F = SettingsField;
    switch (field) {
        case F::BreakEnabled:
        case F::BedtimeEnabled:
            return success();
        case F::BreakIntervalMinutes:
            return check_limits(s.break_interval_minutes, field_limits(F::BreakIntervalMinutes));
        case F::BreakDurationSeconds:
            return check_limits(s.break_duration_seconds, field_limits(F::BreakDurationSeconds));
        case F::BreakFadeInSeconds:
            return check_limits(s.break_fade_in_seconds, field_limits(F::BreakFadeInSeconds));
        case F::BreakBlackoutWindows:
            return check_windows(s.break_blackout_windows);
        case F::BedtimeTime:
            return check_bedtime(s.bedtime_time);
        case F::BedtimeFadeSeconds:
            return check_limits(s.bedtime_fade_seconds, field_limits(F::BedtimeFadeSeconds));
        case F::BedtimeAutoHideSeconds:
            return check_limits(s.bedtime_auto_hide_seconds,
                                field_limits(F::BedtimeAutoHideSeconds));
        case F::BedtimeReshowMinutes:
            return check_limits(s.bedtime_reshow_minutes, field_limits(F::BedtimeReshowMinutes));
        case F::BedtimeReshowUntilHour:
            return check_limits(s.bedtime_reshow_until_hour,
                                field_limits(F::BedtimeReshowUntilHour));
        case F::BedtimeHotkey:
            return check_hotkey(s.bedtime_hotkey);
        case F::Language:
            return check_language(s.language);
    }
    return success();
}

Status validate_settings(const Settings& settings) {
    for (std::size_t i = 0; i < kSettingsFieldCount; ++i) {
        if (Status checked = check_setting(settings, static_cast<SettingsField>(i)); !checked) {
            return checked;
        }
    }
    return success();
}

}  // namespace hushwell
