#include "common/ascii.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace hushwell {
namespace {

// The C library in the "C" locale is the reference for the ASCII range; every byte above it
// (a negative char on most compilers) is no digit, no letter and keeps its case.
TEST(Ascii, AgreesWithTheCLocaleAndLeavesOtherBytesAlone) {
    for (int value = -128; value <= 255; ++value) {
        const char c = static_cast<char>(value);
        const auto byte = static_cast<unsigned char>(c);
        const bool ascii = byte < 0x80;
        SCOPED_TRACE(value);
        EXPECT_EQ(is_ascii_digit(c), ascii && std::isdigit(byte) != 0);
        EXPECT_EQ(is_ascii_upper(c), ascii && std::isupper(byte) != 0);
        EXPECT_EQ(is_ascii_lower(c), ascii && std::islower(byte) != 0);
        EXPECT_EQ(ascii_lower(c), ascii ? static_cast<char>(std::tolower(byte)) : c);
        EXPECT_EQ(ascii_upper(c), ascii ? static_cast<char>(std::toupper(byte)) : c);
        const int hex = hex_digit_value(c);
        EXPECT_EQ(hex >= 0, ascii && std::isxdigit(byte) != 0);
        if (hex >= 0) {
            EXPECT_EQ(hex, std::stoi(std::string(1, c), nullptr, 16));
        }
    }
}

TEST(Ascii, TextTests) {
    EXPECT_TRUE(all_ascii_digits(""));
    EXPECT_TRUE(all_ascii_digits("0123456789"));
    EXPECT_FALSE(all_ascii_digits("12 "));
    // A full-width digit is not an ASCII one.
    EXPECT_FALSE(all_ascii_digits("1\xEF\xBC\x92"));
    EXPECT_TRUE(equal_ignoring_ascii_case("PageUp", "pAGEuP"));
    EXPECT_TRUE(equal_ignoring_ascii_case("", ""));
    EXPECT_FALSE(equal_ignoring_ascii_case("ctrl", "ctr"));
    EXPECT_FALSE(equal_ignoring_ascii_case("a[", "A{"));
    // Only ASCII letters fold: "Ä" and "ä" stay different.
    EXPECT_FALSE(equal_ignoring_ascii_case("\xC3\x84", "\xC3\xA4"));
}

}  // namespace
}  // namespace hushwell
