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
    // fill_template takes an initializer list; apply the pairs one at a time, which is the
    // same thing by definition of the ordering rule.
    std::string result(text);
    for (const auto& [name, value] : args) result = fill_template(result, {{name, value}});
    return result;
}

class FillTemplate : public testing::TestWithParam<FillCase> {};

TEST_P(FillTemplate, Fills) {
    const auto& c = GetParam();
    EXPECT_EQ(fill(c.text, c.arguments), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillTemplate,
    testing::Values(
        FillCase{"Status", "{app}: {parts}", {{"app", "Hushwell"}, {"parts", "break in 5 min"}},
                 "Hushwell: break in 5 min"},
        FillCase{"NoPlaceholders", "Done.", {{"app", "x"}}, "Done."},
        FillCase{"MissingArgumentStays", "Unknown argument: {arg}", {}, "Unknown argument: {arg}"},
        FillCase{"Repeated", "{a}-{a}", {{"a", "x"}}, "x-x"},
        FillCase{"LaterSeesEarlier", "Settings file:  {path} ({kind})",
                 {{"path", "C:\\{kind}"}, {"kind", "user"}}, "Settings file:  C:\\user (user)"},
        FillCase{"EarlierDoesNotSeeLater", "Settings file:  {path} ({kind})",
                 {{"kind", "user"}, {"path", "C:\\{kind}"}}, "Settings file:  C:\\{kind} (user)"},
        FillCase{"ValueNotRescanned", "{a}", {{"a", "{a}{a}"}}, "{a}{a}"},
        FillCase{"BracesInValue", "[{v}]", {{"v", "{ } {{"}}, "[{ } {{]"},
        FillCase{"EmptyValue", "a{v}b", {{"v", ""}}, "ab"},
        FillCase{"CaseMatters", "{App}", {{"app", "x"}}, "{App}"},
        FillCase{"NoEscaping", "{{app}}", {{"app", "x"}}, "{x}"},
        FillCase{"LoneBraces", "{ app } {", {{"app", "x"}}, "{ app } {"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FillTemplate, ArgumentsApplyInListOrder) {
    EXPECT_EQ(fill_template("{path} ({kind})", {{"path", "{kind}"}, {"kind", "k"}}), "k (k)");
    EXPECT_EQ(fill_template("{path} ({kind})", {{"kind", "k"}, {"path", "{kind}"}}), "{kind} (k)");
}

TEST(FormatMessage, FillsAppFromTheSameCatalogue) {
    EXPECT_EQ(format_message(Language::English, MessageKey::TooltipBreakInProgress),
              "Hushwell: break in progress");
    // A value that contains "{app}" is inserted as given.
    EXPECT_EQ(format_message(Language::English, MessageKey::CliUnknownArgument, {{"arg", "{app}"}}),
              "Unknown argument: {app}");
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

TEST(QuotedExcerpt, HugeFaultyLanguageGivesAReadableMessage) {
    const std::string huge(1'000'000, 'q');
    const std::string text = format_message(Language::English, MessageKey::LanguageUnknown,
                                            {{"value", quoted_excerpt(huge)}});
    EXPECT_LT(text.size(), 300u);
    EXPECT_NE(text.find(std::string(64, 'q') + "\u2026\u201d"), std::string::npos);
}

}  // namespace
}  // namespace hushwell
