#pragma once
// The Unicode support the program needs: White_Space trimming, full case mapping and
// UTF-8 / UTF-16 conversion. Invalid input never fails: it becomes U+FFFD.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hushwell {

bool is_white_space(char32_t c);
// Removes White_Space characters at both ends.
std::string_view trim_white_space(std::string_view text);

// Full case mapping, SpecialCasing included ("ß" → "SS"), without locale rules.
std::string to_upper_full(std::string_view text);
std::string to_lower_full(std::string_view text);

// A high (leading) surrogate followed by a low (trailing) one encodes a code point above
// U+FFFF in UTF-16; either one alone is no character.
constexpr bool is_high_surrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool is_low_surrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr char32_t combine_surrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
// How many UTF-16 units the code point takes.
constexpr std::size_t utf16_length(char32_t c) {
    return c >= 0x10000 ? 2 : 1;
}
// Surrogates and values above U+10FFFF are appended as U+FFFD.
void append_utf16(std::u16string& out, char32_t c);

std::u16string utf8_to_utf16(std::string_view text);
std::string utf16_to_utf8(std::u16string_view text);
// True when the UTF-16 text holds no unpaired surrogate.
bool is_valid_utf16(std::u16string_view text);

// Decodes one code point at `pos` and advances it; malformed bytes give U+FFFD.
char32_t decode_utf8(std::string_view text, std::size_t& pos);
// Decodes one well-formed code point at `pos` and advances past it. Malformed input (overlong
// forms, encoded surrogates, values above U+10FFFF, a cut-off sequence) gives nothing and
// leaves `pos` on the first byte that cannot belong to the sequence: the lead byte itself
// when it cannot start one, the end of the text when the sequence is cut off.
std::optional<char32_t> decode_utf8_strict(std::string_view text, std::size_t& pos);
void append_utf8(std::string& out, char32_t c);

}  // namespace hushwell
