#include "config/clock_time.h"

#include "common/ascii.h"
#include "i18n/messages.h"
#include "i18n/unicode.h"

namespace hushwell {
namespace {

std::uint32_t decimal_value(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char c : digits) value = value * 10 + static_cast<std::uint32_t>(c - '0');
    return value;
}

Error clock_error(MessageKey key, std::string_view value) {
    return Error{format_message(key, {{"value", quoted_excerpt(value)}})};
}

void append_two_digits(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

}  // namespace

Result<ClockTime> parse_clock_time(std::string_view text) {
    const std::string_view value = trim_white_space(text);
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos) return clock_error(MessageKey::TimeFormat, value);

    const std::string_view hour = value.substr(0, colon);
    const std::string_view minute = value.substr(colon + 1);
    // Only ASCII digits count: full-width digits and signs would otherwise slip through a
    // general number parser.
    if (hour.empty() || hour.size() > 2 || !all_ascii_digits(hour) || minute.size() != 2 ||
        !all_ascii_digits(minute)) {
        return clock_error(MessageKey::TimeFormat, value);
    }

    const ClockTime time{decimal_value(hour), decimal_value(minute)};
    if (time.hour > 23 || time.minute > 59) return clock_error(MessageKey::TimeRange, value);
    return time;
}

std::string format_clock_time(ClockTime time) {
    std::string out;
    append_two_digits(out, time.hour);
    out.push_back(':');
    append_two_digits(out, time.minute);
    return out;
}

Result<BlackoutWindow> parse_blackout_window(std::string_view text) {
    const std::string_view value = trim_white_space(text);
    const std::size_t hyphen = value.find('-');
    if (hyphen == std::string_view::npos) return clock_error(MessageKey::WindowFormat, value);

    BlackoutWindow window;
    for (const bool is_start : {true, false}) {
        const std::string_view part =
            is_start ? value.substr(0, hyphen) : value.substr(hyphen + 1);
        const Result<ClockTime> time = parse_clock_time(part);
        if (!time) {
            return Error{
                format_message(MessageKey::WindowError, {{"value", quoted_excerpt(value)}, {"err", time.error()}})};
        }
        (is_start ? window.start : window.end) = minute_of_day(*time);
    }
    if (window.start == window.end) return clock_error(MessageKey::WindowSameEnds, value);
    return window;
}

std::string format_blackout_window(const BlackoutWindow& window) {
    std::string out = format_clock_time({window.start / 60, window.start % 60});
    out.push_back('-');
    out.append(format_clock_time({window.end / 60, window.end % 60}));
    return out;
}

std::optional<LocalSeconds> blackout_release_time(LocalSeconds span_start, LocalSeconds span_end,
                                                  LocalSeconds today_midnight,
                                                  std::span<const BlackoutWindow> windows) {
    const LocalSeconds yesterday_midnight = today_midnight - kSecondsPerDay;
    std::optional<LocalSeconds> best_end;
    const auto consider = [&](LocalSeconds start, LocalSeconds end) {
        // Strict on both sides: touching a window at either end is not overlapping it.
        if (span_start < end && start < span_end && (!best_end || end > *best_end)) {
            best_end = end;
        }
    };
    for (const BlackoutWindow& window : windows) {
        const LocalSeconds start = static_cast<LocalSeconds>(window.start) * 60;
        const LocalSeconds end = static_cast<LocalSeconds>(window.end) * 60;
        const bool crosses_midnight = window.end <= window.start;
        consider(today_midnight + start,
                 crosses_midnight ? today_midnight + kSecondsPerDay + end : today_midnight + end);
        consider(yesterday_midnight + start,
                 crosses_midnight ? today_midnight + end : yesterday_midnight + end);
        // A break that starts shortly before midnight reaches into tomorrow's windows.
        const LocalSeconds tomorrow_midnight = today_midnight + kSecondsPerDay;
        consider(tomorrow_midnight + start, crosses_midnight
                                                ? tomorrow_midnight + kSecondsPerDay + end
                                                : tomorrow_midnight + end);
    }
    return best_end;
}

}  // namespace hushwell
