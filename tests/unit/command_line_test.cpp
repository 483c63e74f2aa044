#include <gtest/gtest.h>

#include "main/command_line.h"

namespace hushwell {
namespace {

struct SplitCase {
    const char* name;
    std::u16string_view line;
    std::vector<std::u16string> expected;  // program path first
};

class SplitCommandLine : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLine, Splits) {
    EXPECT_EQ(split_command_line(GetParam().line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SplitCommandLine,
    testing::Values(
        SplitCase{"ProgramOnly", u"Hushwell.exe", {u"Hushwell.exe"}},
        SplitCase{"QuotedProgramWithSpaces", u"\"C:\\Program Files\\H.exe\" --help",
                  {u"C:\\Program Files\\H.exe", u"--help"}},
        SplitCase{"ProgramPathKeepsBackslashes", u"C:\\a\\\"b c\" x", {u"C:\\a\\b c", u"x"}},
        SplitCase{"TabsAndSpacesSeparate", u"p \t a  \t b ", {u"p", u"a", u"b"}},
        SplitCase{"EmptyQuotedArgument", u"p \"\"", {u"p", u""}},
        SplitCase{"QuotesGroup", u"p \"a b\" c\"d e\"f", {u"p", u"a b", u"cd ef"}},
        SplitCase{"BackslashesWithoutQuoteAreLiteral", u"p a\\\\b\\", {u"p", u"a\\\\b\\"}},
        SplitCase{"OddBackslashesEscapeQuote", u"p a\\\"b", {u"p", u"a\"b"}},
        SplitCase{"EvenBackslashesThenQuote", u"p \"a\\\\\" b", {u"p", u"a\\", u"b"}},
        SplitCase{"ThreeBackslashesQuote", u"p a\\\\\\\"b", {u"p", u"a\\\"b"}},
        SplitCase{"DoubledQuoteInsideQuotes", u"p \"a\"\"b\"", {u"p", u"a\"b"}},
        SplitCase{"UnterminatedQuoteRunsToEnd", u"p \"a b", {u"p", u"a b"}},
        SplitCase{"NonAscii", u"p --br\u00e9ak \u4e2d", {u"p", u"--br\u00e9ak", u"\u4e2d"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramArguments, DropsProgramPathAndConvertsToUtf8) {
    const Arguments args = program_arguments(u"\"H.exe\" --break 10 \u00df");
    EXPECT_EQ(args.texts, (std::vector<std::string>{"--break", "10", "\xc3\x9f"}));
    EXPECT_FALSE(args.first_invalid.has_value());
}

TEST(ProgramArguments, EmptyArgumentStillCounts) {
    const Arguments args = program_arguments(u"H.exe \"\"");
    EXPECT_EQ(args.texts, std::vector<std::string>{""});
}

TEST(ProgramArguments, RemembersFirstArgumentThatIsNotValidUtf16) {
    std::u16string line = u"H.exe --help x";
    line += char16_t(0xD800);
    line += u" y";
    line += char16_t(0xDC00);
    const Arguments args = program_arguments(line);
    ASSERT_TRUE(args.first_invalid.has_value());
    EXPECT_EQ(*args.first_invalid, 1u);
    EXPECT_EQ(args.texts[1], "x\xef\xbf\xbd");
}

}  // namespace
}  // namespace hushwell
