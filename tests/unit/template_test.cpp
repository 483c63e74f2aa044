#include <gtest/gtest.h>

#include "i18n/messages.h"

namespace hushwell {
namespace {

struct FillCase {
    const char* name;
    std::string_view text;
    std::vector<std::pair<std::string, std::string>> arguments;
    std::string_view expected;
};

std::string fill(std::string_view text, const std::vector<std::pair<std::string, std::string>>& args) {
    std::vector<TemplateArgument> arguments(args.begin(), args.end());
    return fill_template(text, arguments);
}

class FillTemplate : public testing::TestWithParam<FillCase> {};

TEST_P(FillTemplate, Fills) {
    const auto& c = GetParam();
    EXPECT_EQ(fill(c.text, c.arguments), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillTemplate,
    testing::Values(
        FillCase{"Status",
                 "{app}: {parts}",
                 {{"app", "Hushwell"}, {"parts", "break in 5 min"}},
                 "Hushwell: break in 5 min"},
        FillCase{"NoPlaceholders", "Done.", {{"app", "x"}}, "Done."},
        FillCase{"MissingArgumentStays", "Unknown argument: {arg}", {}, "Unknown argument: {arg}"},
        FillCase{"Repeated", "{a}-{a}", {{"a", "x"}}, "x-x"},
        // A folder named "a{kind}" is printed as it is, whatever the order of the values.
        FillCase{"PathHoldingAPlaceholderFirst",
                 "Settings file:  {path} ({kind})",
                 {{"path", "C:\\a{kind}"}, {"kind", "user"}},
                 "Settings file:  C:\\a{kind} (user)"},
        FillCase{"PathHoldingAPlaceholderLast",
                 "Settings file:  {path} ({kind})",
                 {{"kind", "user"}, {"path", "C:\\a{kind}"}},
                 "Settings file:  C:\\a{kind} (user)"},
        FillCase{"ValueHoldingItsOwnPlaceholder", "{a}{b}", {{"a", "{b}"}, {"b", "{a}"}}, "{b}{a}"},
        FillCase{"FirstValueOfANameCounts", "{a}", {{"a", "1"}, {"a", "2"}}, "1"},
        FillCase{"BraceBeforeAPlaceholder", "{{a} {x{a}}", {{"a", "1"}}, "{1 {x1}"},
        FillCase{"UnclosedAtTheEnd", "{a} {a", {{"a", "1"}}, "1 {a"},
        FillCase{"ValueNotRescanned", "{a}", {{"a", "{a}{a}"}}, "{a}{a}"},
        FillCase{"BracesInValue", "[{v}]", {{"v", "{ } {{"}}, "[{ } {{]"},
        FillCase{"EmptyValue", "a{v}b", {{"v", ""}}, "ab"},
        FillCase{"CaseMatters", "{App}", {{"app", "x"}}, "{App}"},
        FillCase{"NoEscaping", "{{app}}", {{"app", "x"}}, "{x}"},
        FillCase{"LoneBraces", "{ app } {", {{"app", "x"}}, "{ app } {"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatMessage, FillsAppFromTheSameCatalogue) {
    EXPECT_EQ(format_message(Language::English, MessageKey::TooltipBreakInProgress),
              "Hushwell: break in progress");
    // A value that contains "{app}" or another placeholder is inserted as given.
    EXPECT_EQ(format_message(Language::English, MessageKey::CliUnknownArgument, {{"arg", "{app}"}}),
              "Unknown argument: {app}");
    EXPECT_EQ(format_message(Language::English, MessageKey::CheckSettingsFile,
                             {{"path", "C:\\a{kind}\\config.json"}, {"kind", "user"}}),
              "Settings file:  C:\\a{kind}\\config.json (user)");
}

}  // namespace
}  // namespace hushwell

namespace hushwell {
namespace {

TEST(QuotedExcerpt, KeepsShortValuesAndCutsLongOnesAtACharacter) {
    EXPECT_EQ(quoted_excerpt(""), "");
    const std::string sixty_four(64, 'x');
    EXPECT_EQ(quoted_excerpt(sixty_four), sixty_four);
    EXPECT_EQ(quoted_excerpt(sixty_four + "y"), sixty_four + "\u2026");
    // Cut after 64 characters, not 64 bytes: a multi-byte character is never split.
    std::string wide;
    for (int i = 0; i < 70; ++i) wide += "\u00df";
    std::string expected;
    for (int i = 0; i < 64; ++i) expected += "\u00df";
    EXPECT_EQ(quoted_excerpt(wide), expected + "\u2026");
}

TEST(QuotedExcerpt, ControlsAndBidiControlsAreShownAsEscapes) {
    using namespace std::string_literals;
    struct Case {
        std::string value;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"\0Q"s, "\\u0000Q"},
        {"\x1b[31mred\x1b[0m", "\\u001b[31mred\\u001b[0m"},
        {"a\tb\nc\x7f", "a\\u0009b\\u000ac\\u007f"},
        {"\u0085\u009f\u00a0", "\\u0085\\u009f\u00a0"},  // C1 controls; no-break space stays
        {"\u200e\u200f\u202a\u202e", "\\u200e\\u200f\\u202a\\u202e"},
        {"\u2066\u2069\u2065\u206a", "\\u2066\\u2069\u2065\u206a"},
        {"Z\u00fcrich \u201c\U0001F600 \\u0041", "Z\u00fcrich \u201c\U0001F600 \\u0041"},
    };
    for (const Case& c : cases) EXPECT_EQ(quoted_excerpt(c.value), c.shown) << c.shown;
    // The cut counts the characters of the value, not of its escapes.
    EXPECT_EQ(quoted_excerpt(std::string(70, '\x01')), [] {
        std::string s;
        for (int i = 0; i < 64; ++i) s += "\\u0001";
        return s + "\u2026";
    }());
}

TEST(QuotedExcerpt, HugeFaultyLanguageGivesAReadableMessage) {
    const std::string huge(1'000'000, 'q');
    const std::string text = format_message(Language::English, MessageKey::LanguageUnknown,
                                            {{"value", quoted_excerpt(huge)}});
    EXPECT_LT(text.size(), 300u);
    EXPECT_NE(text.find(std::string(64, 'q') + "\u2026\u201d"), std::string::npos);
}

}  // namespace
}  // namespace hushwell
