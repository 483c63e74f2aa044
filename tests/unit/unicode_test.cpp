#include "i18n/unicode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace hushwell {
namespace {

std::string utf8(std::u32string_view code_points) {
    std::string out;
    for (char32_t c : code_points) append_utf8(out, c);
    return out;
}

std::string label(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U%04X", static_cast<unsigned>(c));
    return text;
}

std::u32string decode_all(std::string_view text) {
    std::u32string out;
    std::size_t pos = 0;
    while (pos < text.size()) out.push_back(decode_utf8(text, pos));
    return out;
}

// The White_Space list written out independently of the generated table.
bool is_listed_white_space(char32_t c) {
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

TEST(UnicodeWhiteSpace, MatchesTheWhiteSpacePropertyForEveryCodePoint) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        ASSERT_EQ(is_white_space(c), is_listed_white_space(c)) << label(c);
    }
}

// Every kind of white space, at both ends and in the middle, so that a missing table entry
// or a wrong UTF-8 length in the backward scan shows up for the character concerned.
class TrimEachWhiteSpace : public ::testing::TestWithParam<char32_t> {};

TEST_P(TrimEachWhiteSpace, RemovedAtBothEndsAndKeptInside) {
    const std::string ws = utf8(std::u32string(1, GetParam()));
    const std::string inner = "a" + ws + "b";
    EXPECT_EQ(trim_white_space(ws + inner + ws), inner);
    EXPECT_EQ(trim_white_space(ws + ws + "x"), "x");
    EXPECT_EQ(trim_white_space("x" + ws + ws), "x");
    EXPECT_EQ(trim_white_space(ws + ws), "");
}

INSTANTIATE_TEST_SUITE_P(AllKinds, TrimEachWhiteSpace,
                         ::testing::Values(0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085,
                                           0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004,
                                           0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028,
                                           0x2029, 0x202F, 0x205F, 0x3000),
                         [](const auto& info) { return label(info.param); });

struct TrimCase {
    const char* name;
    std::string input;
    std::string expected;
};

void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class TrimText : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimText, KeepsEverythingBetweenTheOuterWhiteSpace) {
    const TrimCase& c = GetParam();
    const std::string_view result = trim_white_space(c.input);
    EXPECT_EQ(result, c.expected);
    if (!result.empty()) {
        // A view into the argument, not a copy.
        EXPECT_GE(result.data(), c.input.data());
        EXPECT_LE(result.data() + result.size(), c.input.data() + c.input.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimText,
    ::testing::Values(
        TrimCase{"Empty", "", ""}, TrimCase{"NothingToTrim", "9:00", "9:00"},
        TrimCase{"MixedKinds", utf8(U"\u3000\t \u00A0 9:00 - 10:00\u2029\r\n\u205F"),
                 "9:00 - 10:00"},
        TrimCase{"AllWhiteSpaceMixed", utf8(U" \u0085\u2028\u3000\u1680\t"), ""},
        // Default_Ignorable or formerly-space characters that are not White_Space.
        TrimCase{"ZeroWidthSpaceKept", utf8(U"\u200B x \u200B"), utf8(U"\u200B x \u200B")},
        TrimCase{"ByteOrderMarkKept", utf8(U"\uFEFF x "), utf8(U"\uFEFF x")},
        TrimCase{"MongolianVowelSeparatorKept", utf8(U" \u180Ex"), utf8(U"\u180Ex")},
        TrimCase{"NonBmpKept", utf8(U" \U0001F600 "), utf8(U"\U0001F600")},
        TrimCase{"ReplacementCharacterKept", utf8(U" \uFFFD "), utf8(U"\uFFFD")},
        // Malformed bytes are not white space and stop the trim at their position.
        TrimCase{"LoneContinuationAtStart", " \x80 x ", "\x80 x"},
        TrimCase{"LoneContinuationAtEnd", " x \x80 ", "x \x80"},
        TrimCase{"TruncatedIdeographicSpaceAtEnd", "x \xE3\x80", "x \xE3\x80"},
        TrimCase{"TruncatedIdeographicSpaceAtStart", "\xE3\x80 x", "\xE3\x80 x"},
        TrimCase{"ExtraContinuationAfterSpace", "x\xE3\x80\x80\x80", "x\xE3\x80\x80\x80"},
        TrimCase{"OverlongSpace", "\xC0\xA0x\xC0\xA0", "\xC0\xA0x\xC0\xA0"},
        TrimCase{"OnlyContinuationBytes", "\x80\x80\x80\x80\x80 ", "\x80\x80\x80\x80\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CaseMapping {
    const char* name;
    std::u32string text;
    std::u32string upper;
    std::u32string lower;
};

void PrintTo(const CaseMapping& c, std::ostream* os) { *os << c.name; }

class FullCaseMapping : public ::testing::TestWithParam<CaseMapping> {};

TEST_P(FullCaseMapping, UpperAndLower) {
    const CaseMapping& c = GetParam();
    EXPECT_EQ(to_upper_full(utf8(c.text)), utf8(c.upper));
    EXPECT_EQ(to_lower_full(utf8(c.text)), utf8(c.lower));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullCaseMapping,
    ::testing::Values(
        CaseMapping{"Empty", U"", U"", U""},
        CaseMapping{"Ascii", U"Ctrl+Shift+q @[`{ 09", U"CTRL+SHIFT+Q @[`{ 09",
                    U"ctrl+shift+q @[`{ 09"},
        CaseMapping{"LatinOne", U"Àéÿ×÷", U"ÀÉŸ×÷", U"àéÿ×÷"},
        // Latin Extended-A alternates capital and small letters, which the tables hold as
        // runs with a stride of two.
        CaseMapping{"LatinExtendedPairs", U"Zażółć GĘŚLĄ", U"ZAŻÓŁĆ GĘŚLĄ", U"zażółć gęślą"},
        CaseMapping{"SharpS", U"straße", U"STRASSE", U"straße"},
        CaseMapping{"CapitalSharpS", U"\u1E9E", U"\u1E9E", U"ß"},
        CaseMapping{"LigatureFi", U"\uFB01", U"FI", U"\uFB01"},
        CaseMapping{"LigatureFfiHasThreeCodePoints", U"\uFB03x", U"FFIX", U"\uFB03x"},
        CaseMapping{"NPrecededByApostrophe", U"\u0149", U"\u02BCN", U"\u0149"},
        CaseMapping{"JWithCaron", U"\u01F0", U"J\u030C", U"\u01F0"},
        CaseMapping{"TitlecaseDigraph", U"\u01C5", U"\u01C4", U"\u01C6"},
        CaseMapping{"DottedCapitalI", U"\u0130", U"\u0130", U"i\u0307"},
        CaseMapping{"DotlessSmallINoTurkishRules", U"\u0131i", U"II", U"\u0131i"},
        CaseMapping{"KelvinSign", U"\u212A", U"\u212A", U"k"},
        CaseMapping{"MicroSign", U"\u00B5", U"\u039C", U"\u00B5"},
        CaseMapping{"Greek", U"Αθήνα", U"ΑΘΉΝΑ", U"αθήνα"},
        // Final sigma is a conditional mapping and stays out: Σ always lowers to σ.
        CaseMapping{"GreekSigmaWithoutContext", U"ΟΔΟΣ οδος", U"ΟΔΟΣ ΟΔΟΣ", U"οδοσ οδος"},
        CaseMapping{"GreekIotaDialytikaTonos", U"\u0390", U"\u0399\u0308\u0301", U"\u0390"},
        CaseMapping{"GreekYpogegrammeni", U"\u1FB3\u1FBC", U"\u0391\u0399\u0391\u0399",
                    U"\u1FB3\u1FB3"},
        CaseMapping{"Cyrillic", U"Привет, Ёж ґ", U"ПРИВЕТ, ЁЖ Ґ", U"привет, ёж ґ"},
        CaseMapping{"ArmenianLigature", U"\u0587", U"\u0535\u0552", U"\u0587"},
        CaseMapping{"Georgian", U"\u10D0\u1C90", U"\u1C90\u1C90", U"\u10D0\u10D0"},
        CaseMapping{"Cherokee", U"\u13A0\u13F8\uAB70", U"\u13A0\u13F0\u13A0",
                    U"\uAB70\u13F8\uAB70"},
        CaseMapping{"Deseret", U"\U00010400\U00010428", U"\U00010400\U00010400",
                    U"\U00010428\U00010428"},
        CaseMapping{"AdlamOutsideBmp", U"\U0001E900\U0001E922", U"\U0001E900\U0001E900",
                    U"\U0001E922\U0001E922"},
        CaseMapping{"WithoutMapping", U"日本語 ۱۲ ª \U0001F600 \u0307",
                    U"日本語 ۱۲ ª \U0001F600 \u0307", U"日本語 ۱۲ ª \U0001F600 \u0307"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FullCaseMapping, MalformedInputBecomesReplacementCharacters) {
    EXPECT_EQ(to_upper_full("a\xFFz\xE2\x82"), utf8(U"A\uFFFDZ\uFFFD"));
    EXPECT_EQ(to_lower_full("A\xED\xA0\x80Z"), utf8(U"a\uFFFD\uFFFD\uFFFDz"));
}

TEST(FullCaseMapping, AsciiShortcutAgreesWithCLocale) {
    for (int c = 0; c < 0x80; ++c) {
        const std::string text(1, static_cast<char>(c));
        const int upper = c >= 'a' && c <= 'z' ? c - 32 : c;
        const int lower = c >= 'A' && c <= 'Z' ? c + 32 : c;
        EXPECT_EQ(to_upper_full(text), std::string(1, static_cast<char>(upper))) << c;
        EXPECT_EQ(to_lower_full(text), std::string(1, static_cast<char>(lower))) << c;
    }
}

struct KnownEncoding {
    char32_t code_point;
    std::string utf8;
    std::u16string utf16;
};

void PrintTo(const KnownEncoding& e, std::ostream* os) { *os << label(e.code_point); }

class UtfKnownEncodings : public ::testing::TestWithParam<KnownEncoding> {};

TEST_P(UtfKnownEncodings, EncodeAndDecodeBothWays) {
    const KnownEncoding& e = GetParam();
    std::string encoded;
    append_utf8(encoded, e.code_point);
    EXPECT_EQ(encoded, e.utf8);
    std::size_t pos = 0;
    EXPECT_EQ(decode_utf8(e.utf8, pos), e.code_point);
    EXPECT_EQ(pos, e.utf8.size());
    EXPECT_EQ(utf8_to_utf16(e.utf8), e.utf16);
    EXPECT_EQ(utf16_to_utf8(e.utf16), e.utf8);
    EXPECT_TRUE(is_valid_utf16(e.utf16));
    std::u16string appended = u"x";
    append_utf16(appended, e.code_point);
    EXPECT_EQ(appended, u"x" + e.utf16);
    EXPECT_EQ(utf16_length(e.code_point), e.utf16.size());
}

// The boundaries between encoding lengths, where off-by-one faults live.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, UtfKnownEncodings,
    ::testing::Values(KnownEncoding{0x0000, std::string(1, '\0'), std::u16string(1, u'\0')},
                      KnownEncoding{0x007F, "\x7F", u"\x7F"},
                      KnownEncoding{0x0080, "\xC2\x80", u"\x80"},
                      KnownEncoding{0x07FF, "\xDF\xBF", u"\x7FF"},
                      KnownEncoding{0x0800, "\xE0\xA0\x80", u"\x800"},
                      KnownEncoding{0xD7FF, "\xED\x9F\xBF", u"\xD7FF"},
                      KnownEncoding{0xE000, "\xEE\x80\x80", u"\xE000"},
                      KnownEncoding{0xFFFF, "\xEF\xBF\xBF", u"\xFFFF"},
                      KnownEncoding{0x10000, "\xF0\x90\x80\x80", u"\xD800\xDC00"},
                      KnownEncoding{0x1F600, "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
                      KnownEncoding{0x10FFFF, "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"}));

TEST(UtfConversion, EveryScalarValueRoundTrips) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string encoded;
        append_utf8(encoded, c);
        std::size_t pos = 0;
        ASSERT_EQ(decode_utf8(encoded, pos), c) << label(c);
        ASSERT_EQ(pos, encoded.size()) << label(c);
        const std::u16string wide = utf8_to_utf16(encoded);
        ASSERT_EQ(wide.size(), c < 0x10000 ? 1u : 2u) << label(c);
        ASSERT_EQ(utf16_to_utf8(wide), encoded) << label(c);
    }
}

TEST(UtfConversion, MixedTextRoundTrips) {
    const std::string text = utf8(U"Pause – 休息 \U0001F634 ok");
    const std::u16string wide = utf8_to_utf16(text);
    EXPECT_EQ(wide, u"Pause – 休息 \U0001F634 ok");
    EXPECT_EQ(utf16_to_utf8(wide), text);
}

TEST(UtfConversion, CodePointsThatCannotBeEncodedBecomeReplacementCharacter) {
    for (char32_t c :
         {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        std::string out = "x";
        append_utf8(out, c);
        EXPECT_EQ(out, "x\xEF\xBF\xBD") << label(c);
        std::u16string wide = u"x";
        append_utf16(wide, c);
        EXPECT_EQ(wide, u"x\uFFFD") << label(c);
    }
}

struct Utf16Case {
    const char* name;
    std::u16string input;
    std::u32string expected;
    bool valid;
};

void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.name; }

class Utf16ToUtf8 : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16ToUtf8, UnpairedSurrogatesBecomeReplacementCharacters) {
    const Utf16Case& c = GetParam();
    EXPECT_EQ(utf16_to_utf8(c.input), utf8(c.expected));
    EXPECT_EQ(is_valid_utf16(c.input), c.valid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16ToUtf8,
    ::testing::Values(Utf16Case{"Empty", u"", U"", true},
                      Utf16Case{"Bmp", u"a\u00E9\u20AC\uFFFD", U"a\u00E9\u20AC\uFFFD", true},
                      Utf16Case{"Pair", u"\xD801\xDC00", U"\U00010400", true},
                      Utf16Case{"HighAtEnd", u"ab\xD83D", U"ab\uFFFD", false},
                      Utf16Case{"HighBeforeBmp", u"\xD83Dx", U"\uFFFDx", false},
                      Utf16Case{"LoneLow", u"x\xDE00y", U"x\uFFFDy", false},
                      Utf16Case{"LowThenHigh", u"\xDE00\xD83D", U"\uFFFD\uFFFD", false},
                      Utf16Case{"HighHighLow", u"\xD83D\xD83D\xDE00", U"\uFFFD\U0001F600", false},
                      Utf16Case{"PairLowLow", u"\xD83D\xDE00\xDE00", U"\U0001F600\uFFFD", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct MalformedUtf8 {
    const char* name;
    std::string input;
    std::u32string expected;
};

void PrintTo(const MalformedUtf8& c, std::ostream* os) { *os << c.name; }

class MalformedUtf8Decoding : public ::testing::TestWithParam<MalformedUtf8> {};

TEST_P(MalformedUtf8Decoding, OneReplacementPerMaximalSubpart) {
    const MalformedUtf8& c = GetParam();
    EXPECT_EQ(decode_all(c.input), c.expected);
    std::u16string expected16;
    for (char32_t cp : c.expected) {
        if (cp < 0x10000) {
            expected16.push_back(static_cast<char16_t>(cp));
        } else {
            expected16.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            expected16.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    EXPECT_EQ(utf8_to_utf16(c.input), expected16);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedUtf8Decoding,
    ::testing::Values(
        // The worked example of the Unicode Standard, chapter 3 (U+FFFD substitution).
        MalformedUtf8{"StandardExample", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
                      U"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
        MalformedUtf8{"LoneContinuation", "a\x80z", U"a\uFFFDz"},
        MalformedUtf8{"InvalidLeadBytes", "\xC0\xC1\xF5\xFE\xFF",
                      U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        MalformedUtf8{"OverlongTwoBytes", "\xC0\xAF", U"\uFFFD\uFFFD"},
        MalformedUtf8{"OverlongThreeBytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        MalformedUtf8{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        MalformedUtf8{"EncodedHighSurrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        MalformedUtf8{"EncodedLowSurrogate", "\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
        MalformedUtf8{"EncodedSurrogatePair", "\xED\xA0\xBD\xED\xB8\x80",
                      U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        MalformedUtf8{"AboveMaximum", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        MalformedUtf8{"TruncatedTwoBytes", "\xC3", U"\uFFFD"},
        MalformedUtf8{"TruncatedThreeBytes", "x\xE2\x82", U"x\uFFFD"},
        MalformedUtf8{"TruncatedFourBytes", "\xF0\x9F\x98", U"\uFFFD"},
        MalformedUtf8{"TruncatedThenAscii", "\xF0\x9F\x98z", U"\uFFFDz"},
        MalformedUtf8{"TruncatedThenValid", "\xE2\x82\xC3\xA9", U"\uFFFD\u00E9"},
        MalformedUtf8{"ContinuationAfterComplete", "\xC3\xA9\xA9", U"\u00E9\uFFFD"},
        MalformedUtf8{"ReplacementCharacterItself", "\xEF\xBF\xBD", U"\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

struct StrictCase {
    const char* name;
    std::string input;
    std::size_t start;
    std::optional<char32_t> expected;
    // Where `pos` is afterwards: past the character, or on the byte that broke it.
    std::size_t stop;
};

void PrintTo(const StrictCase& c, std::ostream* os) {
    *os << c.name;
}

class StrictUtf8Decoding : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictUtf8Decoding, GivesTheCharacterOrStopsOnTheOffendingByte) {
    const StrictCase& c = GetParam();
    std::size_t pos = c.start;
    EXPECT_EQ(decode_utf8_strict(c.input, pos), c.expected);
    EXPECT_EQ(pos, c.stop);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrictUtf8Decoding,
    ::testing::Values(StrictCase{"Empty", "", 0, std::nullopt, 0},
                      StrictCase{"AtTheEnd", "ab", 2, std::nullopt, 2},
                      StrictCase{"Ascii", "az", 1, U'z', 2},
                      StrictCase{"Nul", std::string(1, '\0'), 0, U'\0', 1},
                      StrictCase{"TwoBytes", "\xC3\xA9!", 0, U'\u00E9', 2},
                      StrictCase{"ThreeBytesMiddle",
                                 "a\xE2\x82\xAC"
                                 "b",
                                 1, U'\u20AC', 4},
                      StrictCase{"Largest", "\xF4\x8F\xBF\xBF", 0, U'\U0010FFFF', 4},
                      // Decoded strictly, a real U+FFFD is a character, not a fault.
                      StrictCase{"ReplacementCharacter", "\xEF\xBF\xBD", 0, U'\uFFFD', 3},
                      StrictCase{"LoneContinuation",
                                 "\x80"
                                 "a",
                                 0, std::nullopt, 0},
                      StrictCase{"InvalidLead",
                                 "\xFF"
                                 "a",
                                 0, std::nullopt, 0},
                      StrictCase{"OverlongLead", "\xC0\xAF", 0, std::nullopt, 0},
                      StrictCase{"OverlongThreeBytes", "\xE0\x80\xAF", 0, std::nullopt, 1},
                      StrictCase{"EncodedSurrogate", "\xED\xA0\x80", 0, std::nullopt, 1},
                      StrictCase{"AboveMaximum", "\xF4\x90\x80\x80", 0, std::nullopt, 1},
                      StrictCase{"BadThirdByte", "\xE2\x82(", 0, std::nullopt, 2},
                      StrictCase{"BadFourthByte", "\xF0\x9F\x98\xC3", 0, std::nullopt, 3},
                      StrictCase{"CutOff", "\xF0\x9F\x98", 0, std::nullopt, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UtfDecoding, AdvancesByOneSequenceAtATime) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    std::size_t pos = 0;
    std::vector<std::size_t> stops;
    while (pos < text.size()) {
        decode_utf8(text, pos);
        stops.push_back(pos);
    }
    EXPECT_EQ(stops, (std::vector<std::size_t>{1, 3, 6, 10}));
}

}  // namespace
}  // namespace hushwell
