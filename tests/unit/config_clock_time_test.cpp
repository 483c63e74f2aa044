/*
 * Pins the text form of clock times and blackout windows, and the moment at which a blackout lets
 * go. Table rows go through a parser, and then either the value and its printed form or the exact
 * fault text is compared. Fault texts depend on a current language that is shared between tests,
 * so the fixture sets it before each one. The release-time test builds its windows with the same
 * parser and works in local seconds counted from one midnight.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/clock_time.h"
#include "i18n/language.h"
#include "i18n/messages.h"

namespace hushwell {
namespace {

// Puts the language back to English before each test, because a test below switches it to German
// and the setting outlives that test.
class ClockTimeTest : public testing::Test {
protected:
    void SetUp() override { set_current_language(Language::English); }
};

// Takes the expected text from the catalogue, so the fault table checks which key and which value
// are used. The literal wording is compared in a separate test.
std::string value_message(MessageKey key, std::string_view value) {
    return format_message(Language::English, key, {{"value", value}});
}

TEST_F(ClockTimeTest, ParsesAndPrintsValidTimes) {
    struct Case {
        std::string_view text;
        ClockTime time;
        std::string_view printed;
    };
    // Hours may have one or two digits but print with two: 9:05 and 09:05 both give {9, 5} and
    // come out as 09:05.
    for (const Case& c : std::vector<Case>{
             {"23:59", {23, 59}, "23:59"},
             {"0:00", {0, 0}, "00:00"},
             {"9:05", {9, 5}, "09:05"},
             {"09:05", {9, 5}, "09:05"},
             {"  7:30  ", {7, 30}, "07:30"},
             // Every Unicode White_Space character is trimmed, not only ASCII blanks.
             {"\u00A0\u3000\t7:30\u2028\u202F", {7, 30}, "07:30"},
         }) {
        const Result<ClockTime> parsed = parse_clock_time(c.text);
        // An assertion, not an expectation: the lines after it read the parsed value, which a
        // refused text does not have.
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error();
        EXPECT_EQ(*parsed, c.time) << c.text;
        EXPECT_EQ(format_clock_time(*parsed), c.printed);
    }
}

TEST_F(ClockTimeTest, FaultsNameTheTrimmedText) {
    struct Case {
        std::string_view text;
        MessageKey key;
        std::string_view value;
    };
    // A well-formed text with numbers that are too large, such as 24:00, gets TimeRange. A text of
    // the wrong shape gets TimeFormat: 9:5 lacks a minute digit and 009:05 has an hour digit too
    // many. Blanks are dropped at the ends only, so "9 :05" fails with its inner blank kept in the
    // message.
    for (const Case& c : std::vector<Case>{
             {"24:00", MessageKey::TimeRange, "24:00"},
             {"12:60", MessageKey::TimeRange, "12:60"},
             {"99:99", MessageKey::TimeRange, "99:99"},
             {"  7:3 ", MessageKey::TimeFormat, "7:3"},
             {"", MessageKey::TimeFormat, ""},
             {"   ", MessageKey::TimeFormat, ""},
             {"0930", MessageKey::TimeFormat, "0930"},
             {"9:5", MessageKey::TimeFormat, "9:5"},
             {"009:05", MessageKey::TimeFormat, "009:05"},
             {"+9:05", MessageKey::TimeFormat, "+9:05"},
             {"9 :05", MessageKey::TimeFormat, "9 :05"},
             {"9: 05", MessageKey::TimeFormat, "9: 05"},
             {"9:05:00", MessageKey::TimeFormat, "9:05:00"},
             {":05", MessageKey::TimeFormat, ":05"},
             {"09:", MessageKey::TimeFormat, "09:"},
             {"-1:00", MessageKey::TimeFormat, "-1:00"},
             // Full-width digits are digits to Unicode but not to this format.
             {"\uFF11\uFF12:\uFF10\uFF10", MessageKey::TimeFormat, "\uFF11\uFF12:\uFF10\uFF10"},
             {"\xFF:00", MessageKey::TimeFormat, "\xFF:00"},
         }) {
        const Result<ClockTime> parsed = parse_clock_time(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.error(), value_message(c.key, c.value)) << c.text;
    }
}

TEST_F(ClockTimeTest, MessageTextIsTheCataloguesWithTheValueFilledIn) {
    EXPECT_EQ(parse_clock_time(" 7:3 ").error(), "“7:3”: expected time in HH:MM format.");
    EXPECT_EQ(parse_clock_time("24:00").error(), "“24:00”: hours must be 00–23, minutes 00–59.");
}

TEST_F(ClockTimeTest, MessagesFollowTheCurrentLanguage) {
    // parse_clock_time takes no language argument; it uses whichever language is current when it
    // is called.
    set_current_language(Language::German);
    EXPECT_EQ(parse_clock_time("x").error(), "„x“: Uhrzeit im Format HH:MM erwartet.");
}

TEST_F(ClockTimeTest, EveryTimeOfDayRoundTrips) {
    // Goes through all 24 * 60 = 1440 times, so a padding or digit error at any single value shows
    // up.
    for (std::uint32_t hour = 0; hour < 24; ++hour) {
        for (std::uint32_t minute = 0; minute < 60; ++minute) {
            const std::string text = format_clock_time({hour, minute});
            const Result<ClockTime> parsed = parse_clock_time(text);
            ASSERT_TRUE(parsed) << text;
            EXPECT_EQ(*parsed, (ClockTime{hour, minute}));
        }
    }
}

TEST_F(ClockTimeTest, ParsesAndPrintsWindows) {
    struct Case {
        std::string_view text;
        BlackoutWindow window;
        std::string_view printed;
    };
    // A window is held as minutes since midnight: 16:55 is 16 * 60 + 55 = 1015. An end below the
    // start, as in {1410, 15}, is valid and means that the window runs past midnight.
    for (const Case& c : std::vector<Case>{
             {"16:55-17:30", {1015, 1050}, "16:55-17:30"},
             {"  9:05 - 17:30  ", {545, 1050}, "09:05-17:30"},
             {"23:30-00:15", {1410, 15}, "23:30-00:15"},
             {"0:00-23:59", {0, 1439}, "00:00-23:59"},
             {"23:59-0:00", {1439, 0}, "23:59-00:00"},
         }) {
        const Result<BlackoutWindow> parsed = parse_blackout_window(c.text);
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error();
        EXPECT_EQ(*parsed, c.window) << c.text;
        EXPECT_EQ(format_blackout_window(*parsed), c.printed);
        EXPECT_EQ(parse_blackout_window(format_blackout_window(*parsed)).value(), *parsed);
    }
}

TEST_F(ClockTimeTest, WindowFaults) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // The outer message quotes the whole trimmed text and the inner one only the half at fault. In
    // "-10:00" the hyphen comes first, so the start is empty and fails as a clock time.
    for (const Case& c : std::vector<Case>{
             {"", "Blackout window “”: expected format HH:MM-HH:MM."},
             {" 17:30 ", "Blackout window “17:30”: expected format HH:MM-HH:MM."},
             // Only the ASCII hyphen-minus separates; an en dash does not.
             {"17:30–18:00", "Blackout window “17:30–18:00”: expected format HH:MM-HH:MM."},
             {" 17:30-17:30", "Blackout window “17:30-17:30”: start and end must differ."},
             {"9:00-9:0", "Blackout window “9:00-9:0”: “9:0”: expected time in HH:MM format."},
             {"24:00-1:00",
              "Blackout window “24:00-1:00”: “24:00”: hours must be 00–23, minutes 00–59."},
             {"-10:00", "Blackout window “-10:00”: “”: expected time in HH:MM format."},
             {"10:00-", "Blackout window “10:00-”: “”: expected time in HH:MM format."},
             // Split at the first hyphen: the rest is one malformed clock time.
             {"16:55-17:30-18:00",
              "Blackout window “16:55-17:30-18:00”: “17:30-18:00”: expected time in HH:MM "
              "format."},
         }) {
        const Result<BlackoutWindow> parsed = parse_blackout_window(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.error(), c.expected);
    }
}

// Local seconds of 00:00 on some day, and a helper for times of day relative to it.
constexpr LocalSeconds kMidnight = 19'000 * kSecondsPerDay;
// Hours above 23 reach into later days: at(24, 15) lies 86,400 + 900 seconds after kMidnight,
// which is 00:15 on the next day.
constexpr LocalSeconds at(int hour, int minute, int second = 0) {
    return kMidnight + hour * 3600 + minute * 60 + second;
}

// The texts must be valid windows, since each result is unwrapped without looking for a fault
// first. The order given is kept.
std::vector<BlackoutWindow> windows(std::initializer_list<std::string_view> texts) {
    std::vector<BlackoutWindow> out;
    for (const std::string_view text : texts) out.push_back(parse_blackout_window(text).value());
    return out;
}

TEST_F(ClockTimeTest, ReleaseTimeIsTheLatestEndOfTheOverlappingOccurrences) {
    struct Case {
        const char* name;
        std::vector<BlackoutWindow> list;
        LocalSeconds from;
        LocalSeconds to;
        std::optional<LocalSeconds> expected;
    };
    // Spans and windows both exclude their end, so touching is not overlapping: 16:50 to 16:55
    // misses a window that starts at 16:55. If several occurrences are hit, the latest end wins
    // whatever the list order. In TomorrowsOccurrenceRunsIntoTheDayAfter the span meets today's
    // occurrence, which ends at 24:01, and also tomorrow's, which runs from 24:05 to 48:01, so
    // 48:01 is expected.
    const std::vector<Case> cases{
        {"EmptyList", {}, at(12, 0), at(12, 2), std::nullopt},
        {"InsideWindow", windows({"16:55-17:30"}), at(17, 0), at(17, 1, 30), at(17, 30)},
        {"FirstOfTwoOverlaps", windows({"16:55-17:30", "17:00-18:00"}), at(16, 50), at(16, 56),
         at(17, 30)},
        {"BothOverlapLaterEndWins", windows({"17:00-18:00", "16:55-17:30"}), at(17, 10), at(17, 11),
         at(18, 0)},
        {"SpanEndsWhenWindowStarts", windows({"16:55-17:30"}), at(16, 50), at(16, 55),
         std::nullopt},
        {"SpanStartsWhenWindowEnds", windows({"16:55-17:30"}), at(17, 30), at(17, 35),
         std::nullopt},
        {"YesterdaysOccurrencePastMidnight", windows({"23:30-00:15"}), at(0, 5), at(0, 6, 30),
         at(0, 15)},
        {"EndsAsTodaysOccurrenceStarts", windows({"23:30-00:15"}), at(23, 0), at(23, 30),
         std::nullopt},
        {"TodaysOccurrenceRunsIntoTomorrow", windows({"23:30-00:15"}), at(23, 40), at(23, 41),
         at(24, 15)},
        {"SpanReachingIntoTodaysOccurrence", windows({"23:30-00:15"}), at(23, 29), at(23, 31),
         at(24, 15)},
        // A span that crosses midnight runs into tomorrow's occurrences too.
        {"TomorrowsOccurrence", windows({"00:10-00:30"}), at(23, 50), at(24, 20), at(24, 30)},
        {"TomorrowFromMidnight", windows({"00:00-06:00"}), at(23, 59), at(24, 0, 30), at(30, 0)},
        {"TomorrowsOccurrenceRunsIntoTheDayAfter", windows({"00:05-00:01"}), at(23, 58, 30),
         at(24, 8, 30), at(48, 1)},
        {"EndsAsTomorrowsOccurrenceStarts", windows({"00:05-01:00"}), at(23, 58), at(24, 5),
         std::nullopt},
        {"WholeDayMinusOneMinute", windows({"00:00-23:59"}), at(23, 58), at(23, 59), at(23, 59)},
    };
    for (const Case& c : cases) {
        // The third argument is the midnight that begins the day of c.from; c.to may already lie
        // in the next day.
        EXPECT_EQ(blackout_release_time(c.from, c.to, kMidnight, c.list), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace hushwell
