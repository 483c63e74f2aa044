#include "overlay/overlay_decisions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace hushwell {
namespace {

double clamp_unit(double x) {
    if (!(x > 0.0)) return 0.0;  // also NaN
    return std::min(x, 1.0);
}

std::uint8_t unit_to_alpha(double unit) {
    return static_cast<std::uint8_t>(nearest_int(clamp_unit(unit) * 255.0));
}

std::string two_digits_at_least(std::uint64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02llu", static_cast<unsigned long long>(value));
    return buffer;
}

}  // namespace

std::int32_t nearest_int(double x) {
    if (std::isnan(x)) return 0;
    const double rounded = std::round(x);
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(rounded);
}

double limit_break_fade(double fade_seconds, double duration_seconds) {
    const double longest = std::max(duration_seconds / 2.0, 0.0);
    if (!(fade_seconds > 0.0)) return 0.0;
    return std::min(fade_seconds, longest);
}

double limit_bedtime_fade(double fade_seconds) { return fade_seconds > 0.0 ? fade_seconds : 0.0; }

std::uint8_t fade_in_alpha(double elapsed, double fade) {
    const double t = fade > 0.0 ? clamp_unit(elapsed / fade) : 1.0;
    return unit_to_alpha((3.0 - 2.0 * t) * t * t);
}

std::uint8_t fade_out_alpha(double since_closing, std::uint8_t alpha_at_closing) {
    const double f = clamp_unit(since_closing / kFadeOutSeconds);
    return unit_to_alpha(alpha_at_closing / 255.0 * (1.0 - f));
}

bool fade_out_finished(double since_closing) { return since_closing >= kFadeOutSeconds; }

double remaining_seconds(double duration, double elapsed) {
    const double left = duration - elapsed;
    return left > 0.0 ? left : 0.0;
}

std::string countdown_text(double remaining) {
    const double whole = std::ceil(remaining > 0.0 ? remaining : 0.0);
    // Screens last at most hours; the cap only keeps a corrupt value from overflowing.
    const auto secs = static_cast<std::uint64_t>(std::min(whole, 1e15));
    std::string text = two_digits_at_least(secs / 60);
    text.append(":");
    text.append(two_digits_at_least(secs % 60));
    return text;
}

std::int32_t progress_thousandths(double remaining, double duration) {
    if (!(duration > 0.0)) return 0;
    return nearest_int(clamp_unit(remaining / duration) * 1000.0);
}

}  // namespace hushwell
