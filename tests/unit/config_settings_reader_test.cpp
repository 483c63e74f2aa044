/*
 * Reads whole config.json texts and compares either the resulting settings record or the exact
 * message. The tests fix the order in which faults win: first a JSON fault, then a top level that
 * is no object, then an unknown key, then the first bad value in field order, and last the number
 * of blackout windows. Most value tests are tables of KeyCase rows handed to one shared runner.
 * The messages use the current language, which the fixture sets to English before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "config/settings_reader.h"
#include "i18n/language.h"
#include "i18n/messages.h"

namespace hushwell {
namespace {

// Messages follow shared language state that one test changes to German, so each test starts by
// setting English again.
class SettingsReaderTest : public testing::Test {
protected:
    void SetUp() override { set_current_language(Language::English); }
};

// Spells the English wording out instead of asking the catalogue, so a changed catalogue text
// fails these tests. The fault passed in must include its line and column.
std::string invalid_json(std::string_view fault) { return "Invalid config.json: " + std::string(fault); }

const std::string kNotObject = "Invalid config.json structure: a JSON object is expected.";
const std::string kUnknownKeys = "Unknown parameters found in config.json.";
const std::string kWindowsNotList =
    "Parameter break_blackout_windows must be an array of strings like \"16:55-17:30\".";

// Both limits are part of the message and are allowed values themselves: for
// break_interval_minutes, 1 to 480, the value 480 is accepted and 481 refused.
std::string not_integer(std::string_view key, int min, int max) {
    return "Parameter " + std::string(key) + " must be an integer from " + std::to_string(min) +
           " to " + std::to_string(max) + ".";
}

// The lower limit is fixed at 0 in the wording, so this fits only keys whose range starts there.
std::string not_number(std::string_view key, int max) {
    return "Parameter " + std::string(key) + " must be a number from 0 to " + std::to_string(max) +
           ".";
}

std::string not_bool(std::string_view key) {
    return "Parameter " + std::string(key) + " must be true or false.";
}

// "{"key": value}"
std::string one_key(std::string_view key, std::string_view value) {
    return "{\"" + std::string(key) + "\": " + std::string(value) + "}";
}

// Writes a JSON list of half-hour windows, one for each hour from 0: window_list(2) is
// ["00:00-00:30", "01:00-01:30"]. With bad_index set, the element at that index is the text "bad"
// instead. The default SIZE_MAX matches no index. count may be at most 24, because hour 24 would
// make a window invalid.
std::string window_list(std::size_t count, std::size_t bad_index = SIZE_MAX) {
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out.append(", ");
        if (i == bad_index) {
            out.append("\"bad\"");
            continue;
        }
        const std::string hh = (i < 10 ? "0" : "") + std::to_string(i);
        out.append("\"" + hh + ":00-" + hh + ":30\"");
    }
    return out + "]";
}

TEST_F(SettingsReaderTest, EmptyObjectGivesTheDefaults) {
    // Keys that are absent keep their defaults. A leading byte-order mark and white space around
    // the object change nothing.
    EXPECT_EQ(read_settings_text("{}").value(), default_settings());
    EXPECT_EQ(read_settings_text("\xEF\xBB\xBF{}").value(), default_settings());
    EXPECT_EQ(read_settings_text(" \r\n\t{ }\n\n").value(), default_settings());
}

TEST_F(SettingsReaderTest, JsonFaultsComeFirst) {
    struct Case {
        std::string_view text;
        std::string expected;
    };
    // In the row with "nope" the closing brace after the comma is byte 32. That fault is reported
    // although an unknown key and a wrong value come earlier, so the whole text has to be read
    // before either of them may be reported.
    for (const Case& c : std::vector<Case>{
             {"", invalid_json("EOF while parsing a value at line 1 column 0")},
             {"\xEF\xBB\xBF", invalid_json("EOF while parsing a value at line 1 column 0")},
             // Positions count from the first byte after the byte-order mark.
             {"\xEF\xBB\xBF x", invalid_json("expected value at line 1 column 2")},
             // Only one mark is skipped.
             {"\xEF\xBB\xBF\xEF\xBB\xBF{}", invalid_json("expected value at line 1 column 1")},
             {"{} x", invalid_json("trailing characters at line 1 column 4")},
             // A JSON fault outranks an unknown key and a wrong value before it.
             {"{\"nope\": 1, \"break_enabled\": 5,}",
              invalid_json("trailing comma at line 1 column 32")},
             {"[1, 2", invalid_json("EOF while parsing a list at line 1 column 5")},
         }) {
        const Result<Settings> read = read_settings_text(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.error(), c.expected) << c.text;
    }
}

TEST_F(SettingsReaderTest, TopLevelMustBeAnObject) {
    // These are all valid JSON, so the fault concerns the structure and not the syntax. An object
    // inside a list does not count as the top level.
    for (const std::string_view text : {"[]", "null", "5", "\"x\"", "true", "[{}]"}) {
        const Result<Settings> read = read_settings_text(text);
        ASSERT_FALSE(read) << text;
        EXPECT_EQ(read.error(), kNotObject) << text;
    }
}

TEST_F(SettingsReaderTest, UnknownKeysAreFoundBeforeAnyValueIsLookedAt) {
    // An interval of 0 is out of range, yet the unknown key is reported whether it comes before or
    // after that value. Names match exactly: a different case, a trailing blank or an empty name
    // makes a key unknown.
    for (const std::string_view text : {
             R"({"break_enable": true, "break_interval_minutes": 0})",
             R"({"break_interval_minutes": 0, "Break_Enabled": true})",
             R"({"version": 1})",
             R"({"": 1})",
             R"({"language ": "en"})",
         }) {
        const Result<Settings> read = read_settings_text(text);
        ASSERT_FALSE(read) << text;
        EXPECT_EQ(read.error(), kUnknownKeys) << text;
    }
    // Keys inside a value are not setting names and are not checked against them.
    EXPECT_EQ(read_settings_text(R"({"language": {"foo": 1}})").error(),
              "Parameter language must be a string: auto, en, de, es, fr, pl, pt-BR, pt-PT, ru, "
              "uk, zh-CN or zh-TW.");
    // Escapes are resolved before the name is matched.
    EXPECT_FALSE(read_settings_text(R"({"break_\u0065nabled": false})")->break_enabled);
}

// One table row: a config text and what must come of it, either a message or a record to inspect.
struct KeyCase {
    const char* name;
    std::string text;
    // Empty when the text is accepted; then `check` looks at the record.
    std::string error;
    // Must be set in rows without an error, because calling an empty std::function throws. Rows
    // that expect an error pass nullptr.
    std::function<void(const Settings&)> check;
};

// Reads the text of each row and takes the branch that its error field selects. A failed assertion
// returns from this function, so the rows after it are not run.
void run(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
        // Adds the row's name to any failure below, including those raised inside check, which
        // does not know its row.
        SCOPED_TRACE(c.name);
        const Result<Settings> read = read_settings_text(c.text);
        if (c.error.empty()) {
            ASSERT_TRUE(read) << c.text << ": " << read.error();
            c.check(*read);
        } else {
            ASSERT_FALSE(read) << c.text;
            EXPECT_EQ(read.error(), c.error) << c.text;
        }
    }
}

TEST_F(SettingsReaderTest, BooleanKeys) {
    // Only the JSON literals count as booleans. The number 1, the string "true" and null are
    // refused with the same message.
    const auto off = [](const Settings& s) { EXPECT_FALSE(s.break_enabled); };
    run({
        {"False", one_key("break_enabled", "false"), "", off},
        {"One", one_key("break_enabled", "1"), not_bool("break_enabled"), nullptr},
        {"Text", one_key("break_enabled", "\"true\""), not_bool("break_enabled"), nullptr},
        {"Null", one_key("break_enabled", "null"), not_bool("break_enabled"), nullptr},
        {"BedtimeOff", one_key("bedtime_enabled", "false"), "",
         [](const Settings& s) { EXPECT_FALSE(s.bedtime_enabled); }},
        {"BedtimeArray", one_key("bedtime_enabled", "[]"), not_bool("bedtime_enabled"), nullptr},
    });
}

TEST_F(SettingsReaderTest, IntegerKeysTakeOnlyTheIntegerForm) {
    // Shared by the rows that must be refused for this key: the message is the same whether the
    // value is out of range or of the wrong form.
    const std::string interval = not_integer("break_interval_minutes", 1, 480);
    // The spelling decides, not the value: 45.0 and 4.5e1 both equal 45 but are refused. In the
    // row Huge, 18446744073709551661 is 2^64 + 45 and no longer fits 64 bits, so it must not come
    // out as 45 either. Each remaining key is tested at a limit of its range or one step past it;
    // 0 is valid for bedtime_auto_hide_seconds but not for the interval.
    run({
        {"Interval45", one_key("break_interval_minutes", "45"), "",
         [](const Settings& s) { EXPECT_EQ(s.break_interval_minutes, 45u); }},
        {"Interval480", one_key("break_interval_minutes", "480"), "",
         [](const Settings& s) { EXPECT_EQ(s.break_interval_minutes, 480u); }},
        {"Interval0", one_key("break_interval_minutes", "0"), interval, nullptr},
        {"Interval481", one_key("break_interval_minutes", "481"), interval, nullptr},
        {"WholeFloat", one_key("break_interval_minutes", "45.0"), interval, nullptr},
        {"Exponent", one_key("break_interval_minutes", "4.5e1"), interval, nullptr},
        {"Negative", one_key("break_interval_minutes", "-1"), interval, nullptr},
        {"NegativeZero", one_key("break_interval_minutes", "-0"), interval, nullptr},
        {"Quoted", one_key("break_interval_minutes", "\"45\""), interval, nullptr},
        // 2^32 + 45 must not wrap around to 45 on its way to 32 bits.
        {"Wraps", one_key("break_interval_minutes", "4294967341"), interval, nullptr},
        {"Huge", one_key("break_interval_minutes", "18446744073709551661"), interval, nullptr},
        {"Duration4", one_key("break_duration_seconds", "4"),
         not_integer("break_duration_seconds", 5, 3600), nullptr},
        {"Duration3600", one_key("break_duration_seconds", "3600"), "",
         [](const Settings& s) { EXPECT_EQ(s.break_duration_seconds, 3600u); }},
        {"AutoHide0", one_key("bedtime_auto_hide_seconds", "0"), "",
         [](const Settings& s) { EXPECT_EQ(s.bedtime_auto_hide_seconds, 0u); }},
        {"AutoHide3600", one_key("bedtime_auto_hide_seconds", "3600"), "",
         [](const Settings& s) { EXPECT_EQ(s.bedtime_auto_hide_seconds, 3600u); }},
        {"AutoHide3601", one_key("bedtime_auto_hide_seconds", "3601"),
         not_integer("bedtime_auto_hide_seconds", 0, 3600), nullptr},
        {"Reshow240", one_key("bedtime_reshow_minutes", "240"), "",
         [](const Settings& s) { EXPECT_EQ(s.bedtime_reshow_minutes, 240u); }},
        {"Reshow241", one_key("bedtime_reshow_minutes", "241"),
         not_integer("bedtime_reshow_minutes", 0, 240), nullptr},
        {"Until23", one_key("bedtime_reshow_until_hour", "23"), "",
         [](const Settings& s) { EXPECT_EQ(s.bedtime_reshow_until_hour, 23u); }},
        {"Until24", one_key("bedtime_reshow_until_hour", "24"),
         not_integer("bedtime_reshow_until_hour", 0, 23), nullptr},
    });
}

TEST_F(SettingsReaderTest, FractionalKeysTakeEveryNumberClass) {
    const std::string fade = not_number("break_fade_in_seconds", 120);
    // Makes a check for one expected value, which the returned lambda keeps as its own copy.
    const auto fade_is = [](double expected) {
        return [expected](const Settings& s) {
            EXPECT_EQ(s.break_fade_in_seconds, expected);
            // -0.0 compares equal to 0.0, so the comparison above cannot notice a kept minus sign;
            // the sign bit is looked at separately.
            EXPECT_FALSE(std::signbit(s.break_fade_in_seconds));
        };
    };
    // Unlike the integer keys, these accept 10, 2.5 and 1e2 alike. 1e-400 is too small for a
    // double and counts as 0, which is in range. The upper limit belongs to the range: 120 passes
    // and 120.0001 does not.
    run({
        {"Fraction", one_key("break_fade_in_seconds", "2.5"), "", fade_is(2.5)},
        {"Integer", one_key("break_fade_in_seconds", "10"), "", fade_is(10.0)},
        {"Exponent", one_key("break_fade_in_seconds", "1e2"), "", fade_is(100.0)},
        {"NegativeZero", one_key("break_fade_in_seconds", "-0"), "", fade_is(0.0)},
        {"NegativeZeroFloat", one_key("break_fade_in_seconds", "-0.0"), "", fade_is(0.0)},
        {"Tiny", one_key("break_fade_in_seconds", "1e-400"), "", fade_is(0.0)},
        {"Exact", one_key("break_fade_in_seconds", "0.1"), "", fade_is(0.1)},
        {"Upper", one_key("break_fade_in_seconds", "120"), "", fade_is(120.0)},
        {"JustAbove", one_key("break_fade_in_seconds", "120.0001"), fade, nullptr},
        {"NegativeInteger", one_key("break_fade_in_seconds", "-1"), fade, nullptr},
        {"NegativeFloat", one_key("break_fade_in_seconds", "-0.5"), fade, nullptr},
        {"Huge", one_key("break_fade_in_seconds", "18446744073709551616"), fade, nullptr},
        {"Quoted", one_key("break_fade_in_seconds", "\"5\""), fade, nullptr},
        {"Bedtime600", one_key("bedtime_fade_seconds", "600"), "",
         [](const Settings& s) { EXPECT_EQ(s.bedtime_fade_seconds, 600.0); }},
        {"Bedtime600.5", one_key("bedtime_fade_seconds", "600.5"),
         not_number("bedtime_fade_seconds", 600), nullptr},
    });
}

TEST_F(SettingsReaderTest, WindowListIsCheckedElementByElement) {
    // The first faulty element in list order decides the message: ["x", 5] complains about the
    // window text, [5, "x"] about the type. The limit of 16 is applied only when every element is
    // valid, so 17 windows with a bad third one report the bad one. In TwentyThenNumber the insert
    // at position 1 puts a 5 directly behind the opening bracket. Accepted windows are stored in
    // printed form, so "23:30-0:15" becomes "23:30-00:15".
    run({
        {"Empty", one_key("break_blackout_windows", "[]"), "",
         [](const Settings& s) { EXPECT_TRUE(s.break_blackout_windows.empty()); }},
        {"Canonical", one_key("break_blackout_windows", R"(["  9:05 - 17:30 ", "23:30-0:15"])"), "",
         [](const Settings& s) {
             EXPECT_EQ(s.break_blackout_windows,
                       (std::vector<std::string>{"09:05-17:30", "23:30-00:15"}));
         }},
        {"Sixteen", one_key("break_blackout_windows", window_list(16)), "",
         [](const Settings& s) { EXPECT_EQ(s.break_blackout_windows.size(), 16u); }},
        {"BadThenNumber", one_key("break_blackout_windows", R"(["x", 5])"),
         "Parameter break_blackout_windows: Blackout window “x”: expected format HH:MM-HH:MM.",
         nullptr},
        {"NumberThenBad", one_key("break_blackout_windows", R"([5, "x"])"), kWindowsNotList,
         nullptr},
        {"NestedList", one_key("break_blackout_windows", R"(["1:00-2:00", ["3:00-4:00"]])"),
         kWindowsNotList, nullptr},
        {"Null", one_key("break_blackout_windows", "[null]"), kWindowsNotList, nullptr},
        {"NotAList", one_key("break_blackout_windows", "\"16:55-17:30\""), kWindowsNotList,
         nullptr},
        {"Object", one_key("break_blackout_windows", R"({"a": "1:00-2:00"})"), kWindowsNotList,
         nullptr},
        {"Seventeen", one_key("break_blackout_windows", window_list(17)),
         "Too many blackout windows (maximum 16).", nullptr},
        {"SeventeenThirdBad", one_key("break_blackout_windows", window_list(17, 2)),
         "Parameter break_blackout_windows: Blackout window “bad”: expected format HH:MM-HH:MM.",
         nullptr},
        // A faulty element anywhere outranks the count.
        {"TwentyThenNumber",
         one_key("break_blackout_windows", window_list(20).insert(1, "5, ")), kWindowsNotList,
         nullptr},
        {"ManyValid", one_key("break_blackout_windows", window_list(24)),
         "Too many blackout windows (maximum 16).", nullptr},
    });
}

TEST_F(SettingsReaderTest, TextKeysAreStoredCanonically) {
    // The record holds the normal form, not the text as typed. Modifiers are put in a fixed order,
    // so "shift + ctrl + q" becomes Ctrl+Shift+Q, and "control" and "f01" become Ctrl and F1. A
    // language is matched without regard to case or outer blanks, but a refused one is quoted with
    // its blanks, as “ xx ” shows. The hotkey fault stands alone, whereas a bad bedtime is
    // prefixed with the name of its parameter.
    run({
        {"Bedtime", one_key("bedtime_time", "\" 7:00 \""), "",
         [](const Settings& s) { EXPECT_EQ(s.bedtime_time, "07:00"); }},
        {"BedtimeRange", one_key("bedtime_time", "\"25:00\""),
         "Parameter bedtime_time: “25:00”: hours must be 00–23, minutes 00–59.", nullptr},
        {"BedtimeNumber", one_key("bedtime_time", "700"),
         "Parameter bedtime_time must be a string in HH:MM format.", nullptr},
        {"Hotkey", one_key("bedtime_hotkey", "\"shift + ctrl + q\""), "",
         [](const Settings& s) { EXPECT_EQ(s.bedtime_hotkey, "Ctrl+Shift+Q"); }},
        {"HotkeyAlias", one_key("bedtime_hotkey", "\"control+alt+f01\""), "",
         [](const Settings& s) { EXPECT_EQ(s.bedtime_hotkey, "Ctrl+Alt+F1"); }},
        {"HotkeyFault", one_key("bedtime_hotkey", "\"Q\""),
         "Hotkey must include a modifier (Ctrl, Alt, Shift or Win).", nullptr},
        {"HotkeyNumber", one_key("bedtime_hotkey", "5"),
         "Parameter bedtime_hotkey must be a string, for example \"Ctrl+Shift+Q\".", nullptr},
        {"Language", one_key("language", "\"  DE \""), "",
         [](const Settings& s) { EXPECT_EQ(s.language, "de"); }},
        {"LanguageAuto", one_key("language", "\"auto\""), "",
         [](const Settings& s) { EXPECT_EQ(s.language, "auto"); }},
        {"LanguageUnknown", one_key("language", "\" xx \""),
         "Unknown interface language “ xx ”. Allowed values: auto, en, de, es, fr, pl, pt-BR, "
         "pt-PT, ru, uk, zh-CN, zh-TW.",
         nullptr},
        {"LanguageNull", one_key("language", "null"),
         "Parameter language must be a string: auto, en, de, es, fr, pl, pt-BR, pt-PT, ru, uk, "
         "zh-CN or zh-TW.",
         nullptr},
    });
}

TEST_F(SettingsReaderTest, EveryKeyAtOnce) {
    // The keys stand in the reverse of the order in which the expected record is filled below, so
    // the result cannot depend on their order in the file. Several values are not in normal form,
    // such as "pt-br" and "0:30".
    const Result<Settings> read = read_settings_text(R"({
        "language": "pt-br",
        "bedtime_hotkey": "alt+Win+pagedown",
        "bedtime_reshow_until_hour": 5,
        "bedtime_reshow_minutes": 0,
        "bedtime_auto_hide_seconds": 120,
        "bedtime_fade_seconds": 0.25,
        "bedtime_time": "0:30",
        "bedtime_enabled": false,
        "break_blackout_windows": ["12:00-13:00"],
        "break_fade_in_seconds": 0,
        "break_duration_seconds": 300,
        "break_interval_minutes": 20,
        "break_enabled": false
    })");
    ASSERT_TRUE(read) << read.error();
    // Starts from the defaults and then overwrites one field for each key in the text. A new
    // setting needs a line in both places to be covered here.
    Settings expected;
    expected.break_enabled = false;
    expected.break_interval_minutes = 20;
    expected.break_duration_seconds = 300;
    expected.break_fade_in_seconds = 0;
    expected.break_blackout_windows = {"12:00-13:00"};
    expected.bedtime_enabled = false;
    expected.bedtime_time = "00:30";
    expected.bedtime_fade_seconds = 0.25;
    expected.bedtime_auto_hide_seconds = 120;
    expected.bedtime_reshow_minutes = 0;
    expected.bedtime_reshow_until_hour = 5;
    expected.bedtime_hotkey = "Alt+Win+PageDown";
    expected.language = "pt-BR";
    EXPECT_EQ(*read, expected);
}

TEST_F(SettingsReaderTest, TheLastOfDuplicateKeysCounts) {
    // The 0 would be refused on its own, but the later 30 replaces it, so a value may not be
    // reported as wrong before the end of the object is known.
    EXPECT_EQ(read_settings_text(R"({"break_interval_minutes": 0, "break_interval_minutes": 30})")
                  ->break_interval_minutes,
              30u);
    // The reverse order: an earlier good value does not rescue a later bad one.
    EXPECT_EQ(read_settings_text(R"({"break_interval_minutes": 30, "break_interval_minutes": 0})")
                  .error(),
              not_integer("break_interval_minutes", 1, 480));
    // Whatever was remembered about the first list, including its faulty element, has to be
    // dropped when the key appears again.
    EXPECT_EQ(read_settings_text(
                  R"({"break_blackout_windows": [5], "break_blackout_windows": ["1:00-2:00"]})")
                  ->break_blackout_windows,
              std::vector<std::string>{"01:00-02:00"});
    EXPECT_EQ(read_settings_text(
                  R"({"break_blackout_windows": ["1:00-2:00"], "break_blackout_windows": 5})")
                  .error(),
              kWindowsNotList);
    // The second list replaces the first and is not added to it, so an empty one leaves no
    // windows.
    EXPECT_EQ(read_settings_text(R"({"break_blackout_windows": ["1:00-2:00"],
                                    "break_blackout_windows": []})")
                  ->break_blackout_windows,
              std::vector<std::string>{});
}

TEST_F(SettingsReaderTest, FaultsAreReportedInFieldOrderNotFileOrder) {
    // language comes first in the file and break_enabled last, but break_enabled is the earlier
    // field and its fault is the one reported.
    EXPECT_EQ(read_settings_text(R"({"language": 5, "bedtime_time": 5, "break_enabled": 1})").error(),
              not_bool("break_enabled"));
    // With break_enabled gone, the next field in order is bedtime_time, still ahead of language.
    EXPECT_EQ(read_settings_text(R"({"language": 5, "bedtime_time": 5})").error(),
              "Parameter bedtime_time must be a string in HH:MM format.");
    // A per-key fault outranks the whole-record count check.
    EXPECT_EQ(read_settings_text("{\"break_blackout_windows\": " + window_list(17) +
                                 ", \"language\": 5}")
                  .error(),
              "Parameter language must be a string: auto, en, de, es, fr, pl, pt-BR, pt-PT, ru, "
              "uk, zh-CN or zh-TW.");
}

TEST_F(SettingsReaderTest, MessagesFollowTheCurrentLanguage) {
    set_current_language(Language::German);
    // Only the sentence around the fault is translated; the JSON fault is filled in for {e} in
    // English.
    EXPECT_EQ(read_settings_text("{").error(),
              format_message(Language::German, MessageKey::ConfigInvalid,
                             {{"e", "EOF while parsing an object at line 1 column 1"}}));
    // The comparison above takes its text from the catalogue and would also pass if the German
    // entry held the English sentence. This line rules that out.
    EXPECT_NE(read_settings_text("{").error(), invalid_json("EOF while parsing an object at line 1 column 1"));
}

TEST_F(SettingsReaderTest, HugeValuesCostLittle) {
    // Many valid windows: judged one by one, and only a handful kept.
    std::string many = "{\"break_blackout_windows\": [";
    // The comma is written before every window but the first, since a trailing one would be a JSON
    // fault and hide the count message.
    for (int i = 0; i < 300'000; ++i) many.append(i == 0 ? "\"1:00-2:00\"" : ",\"1:00-2:00\"");
    many.append("]}");
    EXPECT_EQ(read_settings_text(many).error(), "Too many blackout windows (maximum 16).");

    std::string deep_value = "{\"language\": ";
    // The object and 126 lists make 127 levels, the deepest nesting the JSON reader accepts. The
    // text is therefore valid JSON, and the fault has to be the wrong type of the language value.
    deep_value.append(std::string(126, '['));
    deep_value.append(std::string(126, ']'));
    deep_value.append("}");
    EXPECT_EQ(read_settings_text(deep_value).error(),
              "Parameter language must be a string: auto, en, de, es, fr, pl, pt-BR, pt-PT, ru, "
              "uk, zh-CN or zh-TW.");
}

}  // namespace
}  // namespace hushwell
