#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/language.h"
#include "i18n/messages.h"
#include "i18n/unicode.h"
#include "wininput/hotkey_text.h"

namespace hushwell {
namespace {

class HotkeyTextTest : public testing::Test {
protected:
    void SetUp() override { set_current_language(Language::English); }
};

using Groups = std::vector<std::vector<std::uint32_t>>;

TEST_F(HotkeyTextTest, ParsesModifiersInTheOrderNamed) {
    struct Case {
        std::string_view text;
        std::uint32_t modifiers;
        std::uint32_t key;
        Groups groups;
    };
    for (const Case& c : std::vector<Case>{
             {"Ctrl+Shift+Q", 0x4006, 0x51, {{0x11}, {0x10}, {0x51}}},
             {"ctrl+shift+q", 0x4006, 0x51, {{0x11}, {0x10}, {0x51}}},
             {"  Ctrl +  Shift\t+ Q\u3000", 0x4006, 0x51, {{0x11}, {0x10}, {0x51}}},
             {"Shift+Ctrl+Q", 0x4006, 0x51, {{0x10}, {0x11}, {0x51}}},
             {"Win+L", 0x4008, 0x4C, {{0x5B, 0x5C}, {0x4C}}},
             {"Ctrl+Control+Q", 0x4002, 0x51, {{0x11}, {0x51}}},
             {"Alt+Ctrl+Alt+Del", 0x4003, 0x2E, {{0x12}, {0x11}, {0x2E}}},
             {"Win+Shift+Alt+Ctrl+9", 0x400F, 0x39, {{0x5B, 0x5C}, {0x10}, {0x12}, {0x11}, {0x39}}},
             {"Ctrl+F1", 0x4002, 0x70, {{0x11}, {0x70}}},
             {"Ctrl+F24", 0x4002, 0x87, {{0x11}, {0x87}}},
             {"Ctrl+F024", 0x4002, 0x87, {{0x11}, {0x87}}},
             {"Ctrl+F", 0x4002, 0x46, {{0x11}, {0x46}}},
             // Full upper-case mapping: the long s (U+017F) upper-cases to S.
             {"ctrl+\u017F", 0x4002, 0x53, {{0x11}, {0x53}}},
         }) {
        const Result<Hotkey> parsed = parse_hotkey(c.text);
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error();
        EXPECT_EQ(parsed->modifiers, c.modifiers) << c.text;
        EXPECT_EQ(parsed->key, c.key) << c.text;
        EXPECT_EQ(parsed->key_groups, c.groups) << c.text;
    }
}

TEST_F(HotkeyTextTest, EveryNamedKeyHasItsCodeAndCanonicalName) {
    struct Case {
        std::string_view name;
        std::uint32_t code;
        std::string_view canonical;
    };
    for (const Case& c : std::vector<Case>{
             {"backspace", 8, "Backspace"},    {"Tab", 9, "Tab"},
             {"ENTER", 13, "Enter"},           {"return", 13, "Enter"},
             {"pause", 19, "Pause"},           {"esc", 27, "Esc"},
             {"Escape", 27, "Esc"},            {"space", 32, "Space"},
             {"pageup", 33, "PageUp"},         {"PageDown", 34, "PageDown"},
             {"end", 35, "End"},               {"home", 36, "Home"},
             {"left", 37, "Left"},             {"up", 38, "Up"},
             {"right", 39, "Right"},           {"down", 40, "Down"},
             {"printscreen", 44, "PrintScreen"}, {"ins", 45, "Insert"},
             {"insert", 45, "Insert"},         {"del", 46, "Delete"},
             {"delete", 46, "Delete"},         {"a", 0x41, "A"},
             {"z", 0x5A, "Z"},                 {"0", 0x30, "0"},
             {"F9", 0x78, "F9"},               {"f0012", 0x7B, "F12"},
         }) {
        const std::string text = "Alt+" + std::string(c.name);
        const Result<Hotkey> parsed = parse_hotkey(text);
        ASSERT_TRUE(parsed) << text << ": " << parsed.error();
        EXPECT_EQ(parsed->key, c.code) << text;
        EXPECT_EQ(canonical_hotkey_text(text).value(), "Alt+" + std::string(c.canonical));
    }
}

TEST_F(HotkeyTextTest, ReportsTheFirstFault) {
    struct Case {
        std::string_view text;
        std::string expected;
    };
    const std::string empty = "Hotkey is not set.";
    const std::string format = "Hotkey must use the format Ctrl+Shift+Q.";
    const std::string no_modifier = "Hotkey must include a modifier (Ctrl, Alt, Shift or Win).";
    for (const Case& c : std::vector<Case>{
             {"", empty},
             {" \t\u00A0", empty},
             {"Ctrl+", format},
             {"+Q", format},
             {"Ctrl++Q", format},
             {"Ctrl+ +Q", format},
             {"+", format},
             // Empty parts are found before unknown names.
             {"Foo++Q", format},
             {"Strg+Q", "Unknown hotkey modifier: STRG"},
             {"Ctrl+Q+Shift", "Unknown hotkey modifier: Q"},
             {"Foo+Q", "Unknown hotkey modifier: FOO"},
             {"Ctrl+Foo+Bar", "Unknown hotkey modifier: FOO"},
             {"Ctrl+xyz", "Unknown key: XYZ"},
             {"Foo", "Unknown key: FOO"},
             {"Ctrl+F0", "Unknown key: F0"},
             {"Ctrl+F25", "Unknown key: F25"},
             {"Ctrl+F99999999999999999999", "Unknown key: F99999999999999999999"},
             {"Ctrl+F1A", "Unknown key: F1A"},
             {"Ctrl+PgUp", "Unknown key: PGUP"},
             {"Ctrl+;", "Unknown key: ;"},
             {"Ctrl+Num0", "Unknown key: NUM0"},
             // The message shows the fully upper-cased part.
             {"Ctrl+\u00DF", "Unknown key: SS"},
             {"Ctrl+\uFF21", "Unknown key: \uFF21"},
             {"Q", no_modifier},
             {"F5", no_modifier},
         }) {
        const Result<Hotkey> parsed = parse_hotkey(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.error(), c.expected) << c.text;
        EXPECT_EQ(canonical_hotkey_text(c.text).error(), c.expected) << c.text;
    }
}

TEST_F(HotkeyTextTest, CanonicalTextOrdersModifiersCtrlAltShiftWin) {
    for (const auto& [text, expected] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"shift + ctrl + q", "Ctrl+Shift+Q"},
             {"control+alt+f01", "Ctrl+Alt+F1"},
             {"Win+Win+Esc", "Win+Esc"},
             {"alt+return", "Alt+Enter"},
             {"win+shift+alt+ctrl+pagedown", "Ctrl+Alt+Shift+Win+PageDown"},
             {" Ctrl+Control+q ", "Ctrl+Q"},
         }) {
        const Result<std::string> canonical = canonical_hotkey_text(text);
        ASSERT_TRUE(canonical) << text << ": " << canonical.error();
        EXPECT_EQ(*canonical, expected);
        // The canonical text is itself accepted and canonical.
        EXPECT_EQ(canonical_hotkey_text(*canonical).value(), expected);
        EXPECT_EQ(parse_hotkey(*canonical).value().modifiers, parse_hotkey(text).value().modifiers);
    }
}

TEST_F(HotkeyTextTest, DisplayTextNeverFails) {
    for (const auto& [text, expected] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"Ctrl+Shift+Q", "Ctrl + Shift + Q"},
             {"control+ALT+pagedown", "Ctrl + Alt + PageDown"},
             {"Ctrl+Shift+F12", "Ctrl + Shift + F12"},
             {"ctrl+\u00E4", "Ctrl + \u00C4"},
             {"", "\u2014"},
             {"+ + +", "\u2014"},
             {"ctrl++x", "Ctrl + X"},
             {"c t r l + q", "Ctrl + Q"},
             {"FOO+bar", "Foo + Bar"},
             {"win+del+ins+return+escape", "Win + Delete + Insert + Enter + Esc"},
             // Only U+0020 is removed; other white space stays in the part.
             {"ctrl+\tq", "Ctrl + \tq"},
             // Full mapping of the first character may give more than one.
             {"alt+\u00DFx", "Alt + SSx"},
             {"\xFF+q", "\xEF\xBF\xBD + Q"},
         }) {
        EXPECT_EQ(display_hotkey_text(text), expected) << text;
    }
}

// Whatever spelling the parser accepts, the display shows the key as the canonical text
// names it, in any case the user typed.
TEST_F(HotkeyTextTest, DisplayNamesAgreeWithTheCanonicalText) {
    for (const std::string_view key :
         {"backspace",   "tab",      "enter",  "return", "pause",  "esc", "escape", "space",
          "pageup",      "pagedown", "end",    "home",   "left",   "up",  "right",  "down",
          "printscreen", "ins",      "insert", "del",    "delete", "f7",  "k",      "7"}) {
        for (const std::string_view modifier : {"ctrl", "control", "alt", "shift", "win"}) {
            std::string text(modifier);
            text.append("+").append(key);
            const Result<std::string> canonical = canonical_hotkey_text(text);
            ASSERT_TRUE(canonical) << text;
            std::string expected = *canonical;
            expected.replace(expected.find('+'), 1, " + ");
            EXPECT_EQ(display_hotkey_text(text), expected) << text;
            EXPECT_EQ(display_hotkey_text(to_upper_full(text)), expected) << text;
        }
    }
}

}  // namespace
}  // namespace hushwell
