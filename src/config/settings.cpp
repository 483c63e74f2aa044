#include "config/settings.h"

#include <string>

#include "config/clock_time.h"
#include "i18n/language.h"
#include "i18n/messages.h"
#include "wininput/hotkey_text.h"

namespace hushwell {
namespace {

// Written so that NaN fails too: every comparison with it is false.
bool within(double value, double low, double high) { return value >= low && value <= high; }

Error message(MessageKey key) { return Error{format_message(key)}; }

}  // namespace

Settings default_settings() { return Settings{}; }

Status validate_settings(const Settings& settings) {
    if (settings.break_interval_minutes < 1 || settings.break_interval_minutes > 480) {
        return message(MessageKey::BreakIntervalRange);
    }
    if (settings.break_duration_seconds < 5 || settings.break_duration_seconds > 3600) {
        return message(MessageKey::BreakDurationRange);
    }
    if (!within(settings.break_fade_in_seconds, 0.0, 120.0)) {
        return message(MessageKey::BreakFadeRange);
    }
    // The count is checked before any item is parsed, so a long list of bad windows is
    // reported as too long rather than by its first bad item.
    if (settings.break_blackout_windows.size() > kMaxBlackoutWindows) {
        const std::string max = std::to_string(kMaxBlackoutWindows);
        return Error{format_message(MessageKey::TooManyWindows, {{"max", max}})};
    }
    for (const std::string& window : settings.break_blackout_windows) {
        const Result<BlackoutWindow> parsed = parse_blackout_window(window);
        if (!parsed) return Error{parsed.error()};
    }
    if (const Result<ClockTime> bedtime = parse_clock_time(settings.bedtime_time); !bedtime) {
        return Error{format_message(MessageKey::BedtimeTimeInvalid, {{"err", bedtime.error()}})};
    }
    if (!within(settings.bedtime_fade_seconds, 0.0, 600.0)) {
        return message(MessageKey::BedtimeFadeRange);
    }
    if (settings.bedtime_auto_hide_seconds > 3600) return message(MessageKey::BedtimeAutoHideRange);
    if (settings.bedtime_reshow_minutes > 240) return message(MessageKey::BedtimeReshowRange);
    if (settings.bedtime_reshow_until_hour > 23) return message(MessageKey::ReshowUntilRange);
    if (const Result<Hotkey> hotkey = parse_hotkey(settings.bedtime_hotkey); !hotkey) {
        return Error{hotkey.error()};
    }
    if (!is_valid_language_setting(settings.language)) {
        return Error{format_message(MessageKey::LanguageUnknown, {{"value", quoted_excerpt(settings.language)}})};
    }
    return success();
}

}  // namespace hushwell
