#pragma once
// The Unicode support the program needs: White_Space trimming, full case mapping and
// UTF-8 / UTF-16 conversion. Invalid input never fails: it becomes U+FFFD.

#include <string>
#include <string_view>

namespace hushwell {

bool is_white_space(char32_t c);
// Removes White_Space characters at both ends.
std::string_view trim_white_space(std::string_view text);

// Full case mapping, SpecialCasing included ("ß" → "SS"), without locale rules.
std::string to_upper_full(std::string_view text);
std::string to_lower_full(std::string_view text);

std::u16string utf8_to_utf16(std::string_view text);
std::string utf16_to_utf8(std::u16string_view text);
// True when the UTF-16 text holds no unpaired surrogate.
bool is_valid_utf16(std::u16string_view text);

// Decodes one code point at `pos` and advances it; malformed bytes give U+FFFD.
char32_t decode_utf8(std::string_view text, std::size_t& pos);
void append_utf8(std::string& out, char32_t c);

}  // namespace hushwell
