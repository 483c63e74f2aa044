#pragma once
// Clock times of the day ("HH:MM") and daily blackout windows ("HH:MM-HH:MM"): parsing
// with the user-facing messages, the canonical printed forms, and the one question the
// break scheduler asks of the windows: until when does a span of time stay blocked.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/result.h"

namespace hushwell {

struct ClockTime {
    std::uint32_t hour = 0;    // 0 to 23
    std::uint32_t minute = 0;  // 0 to 59

    bool operator==(const ClockTime&) const = default;
};

// Minutes after local midnight. `start` never equals `end`; an `end` before `start`
// means the window runs past midnight into the next day. The minute `end` itself is free.
struct BlackoutWindow {
    std::uint32_t start = 0;  // 0 to 1439
    std::uint32_t end = 0;    // 0 to 1439

    bool operator==(const BlackoutWindow&) const = default;
};

// Seconds on the local wall clock: the proleptic Gregorian day number times 86,400 plus
// the time of day. Every day has exactly 86,400 of them; daylight saving is ignored.
using LocalSeconds = std::int64_t;

inline constexpr LocalSeconds kSecondsPerDay = 86'400;

inline constexpr std::uint32_t minute_of_day(ClockTime time) {
    return time.hour * 60 + time.minute;
}

// Accepts "H:MM" or "HH:MM" (ASCII digits) with White_Space around it.
Result<ClockTime> parse_clock_time(std::string_view text);
// "09:05", "23:00", "00:00".
std::string format_clock_time(ClockTime time);

// Two clock times split at the first '-'; White_Space is allowed around each.
Result<BlackoutWindow> parse_blackout_window(std::string_view text);
// "16:55-17:30", "23:30-00:15".
std::string format_blackout_window(const BlackoutWindow& window);

// The latest end among yesterday's, today's and tomorrow's occurrences of `windows` that overlap
// [span_start, span_end), or nothing when none does. `today_midnight` is 00:00:00 of the
// local date on which the span starts.
std::optional<LocalSeconds> blackout_release_time(LocalSeconds span_start, LocalSeconds span_end,
                                                  LocalSeconds today_midnight,
                                                  std::span<const BlackoutWindow> windows);

}  // namespace hushwell
