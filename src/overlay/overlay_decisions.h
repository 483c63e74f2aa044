#pragma once
// What a screen shows at a given moment: its opacity during the fades, the break's countdown
// text and the remaining fraction of its bar. Pure arithmetic on seconds, so the window
// code only applies the answers.

#include <cstdint>
#include <string>

namespace hushwell {

// A fade-out always takes this long, whatever opacity it starts from.
inline constexpr double kFadeOutSeconds = 0.6;

// x rounded to the nearest integer, halves away from zero, saturated to 32 bits (NaN is 0).
std::int32_t nearest_int(double x);

// The break's fade-in never takes more than half the break; NaN and negatives are 0.
double limit_break_fade(double fade_seconds, double duration_seconds);
// The bedtime screen's fade-in: negative (or NaN) becomes 0.
double limit_bedtime_fade(double fade_seconds);

// Smoothstep opacity after `elapsed` seconds of a fade-in lasting `fade` seconds; a fade of
// 0 is fully opaque at once.
std::uint8_t fade_in_alpha(double elapsed, double fade);
// Linear fade-out from `alpha_at_closing` to 0 over kFadeOutSeconds.
std::uint8_t fade_out_alpha(double since_closing, std::uint8_t alpha_at_closing);
bool fade_out_finished(double since_closing);

// Seconds left, never negative.
double remaining_seconds(double duration, double elapsed);
// Remaining seconds rounded up, as minutes ":" seconds with at least two digits each
// (01:30, 00:01, 100:00).
std::string countdown_text(double remaining);
// Remaining fraction of the break in thousandths, 0 … 1000.
std::int32_t progress_thousandths(double remaining, double duration);

}  // namespace hushwell
