/*
 * Checks which records validate_settings accepts and which message it returns for the rest.
 * Lambdas alter a copy of default_settings, and the resulting Status is compared with the expected
 * English text. One table tries values on both sides of the limits; another stacks broken rules
 * and removes them from the front to fix the order of checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "config/settings.h"
#include "i18n/language.h"
#include "i18n/messages.h"

namespace hushwell {
namespace {

class ValidateSettingsTest : public testing::Test {
protected:
    // The current language is shared by the whole program, and the expected texts are English, so
    // it is set before each test.
    void SetUp() override { set_current_language(Language::English); }
};

// No arguments are passed, so this suits entries without placeholders; the others are written out
// or formatted with their value.
std::string message(MessageKey key) { return format_message(Language::English, key); }

// "00:00-00:30", "01:00-01:30", …
std::vector<std::string> valid_windows(std::size_t count) {
    std::vector<std::string> out;
    // Hour 9 gives "09:00-09:30" and hour 10 gives "10:00-10:30". Keep count at 24 or less: hour
    // 24 would give "24:00-24:30", which is no time of day.
    for (std::size_t hour = 0; hour < count; ++hour) {
        std::string hh = hour < 10 ? "0" : "";
        hh.append(std::to_string(hour));
        std::string window = hh;
        window.append(":00-").append(hh).append(":30");
        out.push_back(std::move(window));
    }
    return out;
}

// Later tests start from this record, so the last check carries them: a default that failed
// validation would put its own message in place of theirs.
TEST_F(ValidateSettingsTest, DefaultsHoldTheDocumentedValuesAndPass) {
    const Settings s = default_settings();
    EXPECT_TRUE(s.break_enabled);
    EXPECT_EQ(s.break_interval_minutes, 45u);
    EXPECT_EQ(s.break_duration_seconds, 90u);
    EXPECT_EQ(s.break_fade_in_seconds, 10.0);
    // A second window here would need parentheses around the vector, since the preprocessor splits
    // macro arguments at commas that only braces enclose.
    EXPECT_EQ(s.break_blackout_windows, std::vector<std::string>{"16:55-17:30"});
    EXPECT_TRUE(s.bedtime_enabled);
    EXPECT_EQ(s.bedtime_time, "23:00");
    EXPECT_EQ(s.bedtime_fade_seconds, 60.0);
    EXPECT_EQ(s.bedtime_auto_hide_seconds, 0u);
    EXPECT_EQ(s.bedtime_reshow_minutes, 15u);
    EXPECT_EQ(s.bedtime_reshow_until_hour, 3u);
    EXPECT_EQ(s.bedtime_hotkey, "Ctrl+Shift+Q");
    EXPECT_EQ(s.language, "auto");
    EXPECT_TRUE(validate_settings(s));
}

struct RuleCase {
    const char* name;
    // std::function lets lambdas that capture nan or inf share a table with those that capture
    // nothing.
    std::function<void(Settings&)> change;
    // Empty: the record passes.
    std::string expected;
};

TEST_F(ValidateSettingsTest, EachFieldAtAndBeyondItsLimits) {
    // NaN compares false with any number, so a check for below 0 or above 120 alone would let it
    // through. The NaN rows demand the range message.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Limits are inclusive: 480 minutes passes and 481 fails, 600 seconds of bedtime fade passes
    // and 600.01 fails. Seventeen copies of "x" break both the count and the format, and the count
    // message must win.
    const std::vector<RuleCase> cases{
        {"Interval0", [](Settings& s) { s.break_interval_minutes = 0; },
         message(MessageKey::BreakIntervalRange)},
        {"Interval1", [](Settings& s) { s.break_interval_minutes = 1; }, ""},
        {"Interval480", [](Settings& s) { s.break_interval_minutes = 480; }, ""},
        {"Interval481", [](Settings& s) { s.break_interval_minutes = 481; },
         message(MessageKey::BreakIntervalRange)},
        {"Duration4", [](Settings& s) { s.break_duration_seconds = 4; },
         message(MessageKey::BreakDurationRange)},
        {"Duration5", [](Settings& s) { s.break_duration_seconds = 5; }, ""},
        {"Duration3600", [](Settings& s) { s.break_duration_seconds = 3600; }, ""},
        {"Duration3601", [](Settings& s) { s.break_duration_seconds = 3601; },
         message(MessageKey::BreakDurationRange)},
        {"Fade0", [](Settings& s) { s.break_fade_in_seconds = 0; }, ""},
        {"Fade2.5", [](Settings& s) { s.break_fade_in_seconds = 2.5; }, ""},
        {"Fade120", [](Settings& s) { s.break_fade_in_seconds = 120; }, ""},
        {"Fade120.5", [](Settings& s) { s.break_fade_in_seconds = 120.5; },
         message(MessageKey::BreakFadeRange)},
        {"FadeNegative", [](Settings& s) { s.break_fade_in_seconds = -0.5; },
         message(MessageKey::BreakFadeRange)},
        {"FadeNaN", [nan](Settings& s) { s.break_fade_in_seconds = nan; },
         message(MessageKey::BreakFadeRange)},
        {"FadeInfinity", [inf](Settings& s) { s.break_fade_in_seconds = inf; },
         message(MessageKey::BreakFadeRange)},
        {"NoWindows", [](Settings& s) { s.break_blackout_windows.clear(); }, ""},
        {"SixteenWindows", [](Settings& s) { s.break_blackout_windows = valid_windows(16); }, ""},
        {"SeventeenWindows", [](Settings& s) { s.break_blackout_windows = valid_windows(17); },
         "Too many blackout windows (maximum 16)."},
        {"SeventeenWindowsSomeMalformed",
         [](Settings& s) { s.break_blackout_windows = std::vector<std::string>(17, "x"); },
         "Too many blackout windows (maximum 16)."},
        {"SecondWindowBad", [](Settings& s) { s.break_blackout_windows = {"1:00-2:00", "3:00"}; },
         "Blackout window “3:00”: expected format HH:MM-HH:MM."},
        {"BedtimeBad", [](Settings& s) { s.bedtime_time = "25:00"; },
         "Bedtime: “25:00”: hours must be 00–23, minutes 00–59. Expected HH:MM format, for "
         "example 23:00."},
        {"BedtimeFade600", [](Settings& s) { s.bedtime_fade_seconds = 600; }, ""},
        {"BedtimeFade600.01", [](Settings& s) { s.bedtime_fade_seconds = 600.01; },
         message(MessageKey::BedtimeFadeRange)},
        {"BedtimeFadeNaN", [nan](Settings& s) { s.bedtime_fade_seconds = nan; },
         message(MessageKey::BedtimeFadeRange)},
        {"AutoHide3600", [](Settings& s) { s.bedtime_auto_hide_seconds = 3600; }, ""},
        {"AutoHide3601", [](Settings& s) { s.bedtime_auto_hide_seconds = 3601; },
         message(MessageKey::BedtimeAutoHideRange)},
        {"Reshow240", [](Settings& s) { s.bedtime_reshow_minutes = 240; }, ""},
        {"Reshow241", [](Settings& s) { s.bedtime_reshow_minutes = 241; },
         message(MessageKey::BedtimeReshowRange)},
        {"Until23", [](Settings& s) { s.bedtime_reshow_until_hour = 23; }, ""},
        {"Until24", [](Settings& s) { s.bedtime_reshow_until_hour = 24; },
         message(MessageKey::ReshowUntilRange)},
        {"HotkeyBad", [](Settings& s) { s.bedtime_hotkey = std::string("Q"); },
         message(MessageKey::HotkeyNoModifier)},
        {"LanguageCode", [](Settings& s) { s.language = "pt-BR"; }, ""},
        {"LanguageUnknown", [](Settings& s) { s.language = "xx"; },
         "Unknown interface language “xx”. Allowed values: auto, en, de, es, fr, pl, pt-BR, "
         "pt-PT, ru, uk, zh-CN, zh-TW."},
        // Fields are independent: a fade longer than the break itself is fine.
        {"FadeLongerThanBreak",
         [](Settings& s) {
             // The shortest break allowed meets the longest fade allowed, each at its own limit.
             s.break_duration_seconds = 5;
             s.break_fade_in_seconds = 120;
         },
         ""},
    };
    for (const RuleCase& c : cases) {
        Settings s = default_settings();
        c.change(s);
        // Copied after the change, so the comparison below shows whether validation altered the
        // record.
        const Settings before = s;
        const Status status = validate_settings(s);
        if (c.expected.empty()) {
            EXPECT_TRUE(status) << c.name << ": " << status.error();
        } else {
            // ASSERT leaves the test on failure, so error() below is read only from a failed
            // status.
            ASSERT_FALSE(status) << c.name;
            EXPECT_EQ(status.error(), c.expected) << c.name;
        }
        // NaN is unequal even to itself, so a record holding it would differ from its own copy.
        // The infinity row is still compared.
        if (!std::isnan(s.break_fade_in_seconds) && !std::isnan(s.bedtime_fade_seconds)) {
            EXPECT_EQ(s, before) << c.name;
        }
    }
}

TEST_F(ValidateSettingsTest, OnlyTheFirstBrokenRuleIsReported) {
    // Every field broken at once; undo them one at a time in the checking order and the
    // message moves on to the next rule each time.
    const std::vector<std::pair<std::function<void(Settings&)>, std::string>> rules{
        {[](Settings& s) { s.break_interval_minutes = 0; }, message(MessageKey::BreakIntervalRange)},
        {[](Settings& s) { s.break_duration_seconds = 0; }, message(MessageKey::BreakDurationRange)},
        {[](Settings& s) { s.break_fade_in_seconds = -1; }, message(MessageKey::BreakFadeRange)},
        {[](Settings& s) { s.break_blackout_windows = std::vector<std::string>(17, "x"); },
         "Too many blackout windows (maximum 16)."},
        {[](Settings& s) { s.break_blackout_windows = {"x", "y"}; },
         "Blackout window “x”: expected format HH:MM-HH:MM."},
        {[](Settings& s) { s.bedtime_time = std::string("x"); },
         "Bedtime: “x”: expected time in HH:MM format. Expected HH:MM format, for example 23:00."},
        {[](Settings& s) { s.bedtime_fade_seconds = 601; }, message(MessageKey::BedtimeFadeRange)},
        {[](Settings& s) { s.bedtime_auto_hide_seconds = 4000; },
         message(MessageKey::BedtimeAutoHideRange)},
        {[](Settings& s) { s.bedtime_reshow_minutes = 300; }, message(MessageKey::BedtimeReshowRange)},
        {[](Settings& s) { s.bedtime_reshow_until_hour = 30; }, message(MessageKey::ReshowUntilRange)},
        {[](Settings& s) { s.bedtime_hotkey = ""; }, message(MessageKey::HotkeyEmpty)},
        {[](Settings& s) { s.language = "xx"; },
         format_message(Language::English, MessageKey::LanguageUnknown, {{"value", "xx"}})},
    };
    // Round first applies the rules from the last down to first and leaves the earlier ones
    // unbroken. In round 3, rule 4 sets two bad windows, then rule 3 overwrites them with
    // seventeen, and the count message is due. Round 4 stops before that overwrite, so window "x"
    // is reported. The table has to stay in checking order.
    for (std::size_t first = 0; first < rules.size(); ++first) {
        // A fresh record each round, so nothing broken earlier carries over. The inner loop tests
        // i before lowering it, so its body sees 11 down to first and no wrapped index.
        Settings s = default_settings();
        // The window rule needs the count rule undone, so later rules reapply over earlier.
        for (std::size_t i = rules.size(); i-- > first;) rules[i].first(s);
        const Status status = validate_settings(s);
        ASSERT_FALSE(status) << first;
        EXPECT_EQ(status.error(), rules[first].second) << first;
    }
}

}  // namespace
}  // namespace hushwell
