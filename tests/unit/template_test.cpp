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
