#pragma once
// How far from 1 a decimal number text is, for telling an overflow from an underflow:
// from_chars reports both as out of range, and only an overflow is a fault.

#include <string_view>

namespace hushwell {

// For a text of the form [+|-]digits[.digits][(e|E)[+|-]digits], read up to the first
// character outside that form: floor(log10 |value|) + 1 for a non-zero value (1 for "1.5",
// 0 for "0.5", -2 for "0.005", 3 for "1e2"), so positive exactly for |value| >= 1.
// Saturated far beyond any double's range, so that no digit count can overflow it.
long long decimal_magnitude(std::string_view number);

}  // namespace hushwell
