#pragma once
// Whole numbers as people type them into a box or onto a command line: ASCII digits with an
// optional leading "+", any number of leading zeros, nothing else.

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "common/ascii.h"

namespace hushwell {

// Nothing when the text is empty, holds anything but digits, or exceeds 32 bits.
constexpr std::optional<std::uint32_t> parse_unsigned_decimal(std::string_view text) noexcept {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (!is_ascii_digit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace hushwell
