#pragma once
// The exact text that config.json is written as: every field, names in ascending byte
// order, two-space indentation, shortest round-trip numbers, LF line ends.

#include <string>
#include <string_view>

#include "common/result.h"
#include "config/settings.h"

namespace hushwell {

// The whole file, ending in one line feed. Fails only for a fractional field that is not a
// finite number (a record that passed validate_settings never does).
Result<std::string> settings_file_text(const Settings& settings);

// Shortest text that reads back to the same double, always with a fractional part
// ("10.0", "0.25"); exponent form below 0.00001 ("1e-6", "1.5e-6"). `value` is finite.
std::string format_seconds(double value);

// A JSON string literal, quotes included; the text is assumed to be UTF-8 and passes
// through unchanged apart from the escapes JSON requires.
std::string quote_json_string(std::string_view text);

}  // namespace hushwell
