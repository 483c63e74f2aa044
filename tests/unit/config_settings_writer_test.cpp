/*
 * Pins down the text that settings_file_text produces, down to spaces and line ends, and the forms
 * that format_seconds and quote_json_string give to numbers and strings. Fixed examples cover the
 * format itself. Numbers and whole records are also parsed back, by from_chars and
 * read_settings_text, to show that writing loses nothing.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "config/settings_reader.h"
#include "config/settings_writer.h"
#include "i18n/language.h"

namespace hushwell {
namespace {

class SettingsWriterTest : public testing::Test {
protected:
    // The error texts compared below are English, and the language is shared by the whole program.
    void SetUp() override { set_current_language(Language::English); }
};

TEST_F(SettingsWriterTest, DefaultRecordIsWrittenAsSeventeenLines) {
    const std::string expected =
        "{\n"
        "  \"bedtime_auto_hide_seconds\": 0,\n"
        "  \"bedtime_enabled\": true,\n"
        "  \"bedtime_fade_seconds\": 60.0,\n"
        "  \"bedtime_hotkey\": \"Ctrl+Shift+Q\",\n"
        "  \"bedtime_reshow_minutes\": 15,\n"
        "  \"bedtime_reshow_until_hour\": 3,\n"
        "  \"bedtime_time\": \"23:00\",\n"
        "  \"break_blackout_windows\": [\n"
        "    \"16:55-17:30\"\n"
        "  ],\n"
        "  \"break_duration_seconds\": 90,\n"
        "  \"break_enabled\": true,\n"
        "  \"break_fade_in_seconds\": 10.0,\n"
        "  \"break_interval_minutes\": 45,\n"
        "  \"language\": \"auto\"\n"
        "}\n";
    EXPECT_EQ(settings_file_text(default_settings()).value(), expected);
}

TEST_F(SettingsWriterTest, WindowListsAndFlags) {
    Settings s = default_settings();
    s.break_blackout_windows.clear();
    s.break_enabled = false;
    s.break_fade_in_seconds = 2.5;
    const std::string empty = settings_file_text(s).value();
    EXPECT_NE(empty.find("\n  \"break_blackout_windows\": [],\n  \"break_duration_seconds\""),
              std::string::npos)
        << empty;
    EXPECT_NE(empty.find("\n  \"break_enabled\": false,\n"), std::string::npos);
    EXPECT_NE(empty.find("\n  \"break_fade_in_seconds\": 2.5,\n"), std::string::npos);

    // The windows are out of time order and one crosses midnight; they must come out in the given
    // order, with no comma after the last.
    s.break_blackout_windows = {"01:00-02:00", "23:30-00:15", "12:00-12:01"};
    EXPECT_NE(settings_file_text(s).value().find("  \"break_blackout_windows\": [\n"
                                                 "    \"01:00-02:00\",\n"
                                                 "    \"23:30-00:15\",\n"
                                                 "    \"12:00-12:01\"\n"
                                                 "  ],\n"),
              std::string::npos);
}

TEST_F(SettingsWriterTest, LanguageIsWrittenInItsCanonicalForm) {
    Settings s = default_settings();
    s.language = "zh-tw";
    EXPECT_NE(settings_file_text(s).value().find("  \"language\": \"zh-TW\"\n}\n"),
              std::string::npos);
}

TEST_F(SettingsWriterTest, SecondsUseTheShortestRoundTripForm) {
    // Whole numbers gain ".0", even 1e21, and negative zero loses its sign. Small values change
    // form below 0.00001: 0.00001 stays plain, while 0.00000999 becomes 9.99e-6.
    for (const auto& [value, expected] : std::vector<std::pair<double, std::string_view>>{
             {10, "10.0"},
             {2.5, "2.5"},
             {0, "0.0"},
             {-0.0, "0.0"},
             {0.25, "0.25"},
             {0.1, "0.1"},
             {120, "120.0"},
             {600, "600.0"},
             {123.456, "123.456"},
             {0.1 + 0.2, "0.30000000000000004"},
             {0.00001, "0.00001"},
             {0.000015, "0.000015"},
             {0.000001, "1e-6"},
             {0.0000015, "1.5e-6"},
             {0.00000999, "9.99e-6"},
             {1.25e-300, "1.25e-300"},
             {5e-324, "5e-324"},
             {1e21, "1000000000000000000000.0"},
             {-2.5, "-2.5"},
             {-0.000002, "-2e-6"},
         }) {
        EXPECT_EQ(format_seconds(value), expected) << value;
    }
}

TEST_F(SettingsWriterTest, SecondsReadBackToTheSameBits) {
    // A spread of bit patterns, including subnormals and values on both sides of 0.00001.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20'000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        double value = 0;
        // Clearing the top bit removes the sign, which leaves -1 free as a starting value for back
        // that no correct result can equal.
        const std::uint64_t bits = state & 0x7FFF'FFFF'FFFF'FFFFu;
        std::memcpy(&value, &bits, sizeof value);
        // An exponent of all ones means infinity or NaN, which have no form to read back.
        if (!std::isfinite(value)) continue;
        const std::string text = format_seconds(value);
        double back = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(error, std::errc{}) << text;
        // Parsing must use up the whole text; from_chars would otherwise stop quietly at the first
        // character it cannot use.
        ASSERT_EQ(end, text.data() + text.size()) << text;
        ASSERT_EQ(back, value) << text;
        ASSERT_TRUE(text.find('.') != std::string::npos || text.find('e') != std::string::npos)
            << text;
    }
}

TEST_F(SettingsWriterTest, TextsAreEscapedOnlyWhereJsonRequires) {
    // The control character row gives its length, because a view made from the literal alone would
    // end at the leading zero byte. Slash, 0x7F and text above ASCII pass through unchanged.
    for (const auto& [text, expected] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"Ctrl+Shift+Q", "\"Ctrl+Shift+Q\""},
             {"a\"b\\c/d", "\"a\\\"b\\\\c/d\""},
             {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
             {std::string_view("\0\x01\x0B\x1F", 4), "\"\\u0000\\u0001\\u000b\\u001f\""},
             {"\x7F \u00E9 \u2014 \U0001F600", "\"\x7F \u00E9 \u2014 \U0001F600\""},
         }) {
        EXPECT_EQ(quote_json_string(text), expected);
    }
}

TEST_F(SettingsWriterTest, NonFiniteSecondsCannotBeWritten) {
    Settings s = default_settings();
    s.bedtime_fade_seconds = std::numeric_limits<double>::infinity();
    EXPECT_EQ(settings_file_text(s).error(),
              "Invalid numeric value for parameter bedtime_fade_seconds.");
    // The infinity set above is still in place, so this also shows that the break fade is checked
    // before the bedtime fade, although bedtime keys are written first.
    s.break_fade_in_seconds = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(settings_file_text(s).error(),
              "Invalid numeric value for parameter break_fade_in_seconds.");
}

TEST_F(SettingsWriterTest, WrittenTextReadsBackToTheSameRecord) {
    // All 13 keys of the file get a value, several of them at a limit, such as 480 minutes, 5
    // seconds and hour 23.
    Settings s;
    s.break_enabled = false;
    s.break_interval_minutes = 480;
    s.break_duration_seconds = 5;
    // Written as 1e-6, so the reader has to accept the exponent form.
    s.break_fade_in_seconds = 0.000001;
    s.break_blackout_windows = {"00:00-23:59", "23:30-00:15"};
    s.bedtime_enabled = false;
    s.bedtime_time = "00:00";
    s.bedtime_fade_seconds = 599.9999999999999;
    s.bedtime_auto_hide_seconds = 3600;
    s.bedtime_reshow_minutes = 0;
    s.bedtime_reshow_until_hour = 23;
    s.bedtime_hotkey = "Ctrl+Alt+Shift+Win+PrintScreen";
    s.language = "uk";
    for (const Settings& record : {default_settings(), s}) {
        const std::string text = settings_file_text(record).value();
        const Result<Settings> back = read_settings_text(text);
        ASSERT_TRUE(back) << back.error() << "\n" << text;
        EXPECT_EQ(*back, record);
        EXPECT_EQ(settings_file_text(*back).value(), text);
    }
}

}  // namespace
}  // namespace hushwell
