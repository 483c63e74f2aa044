// config.json as a careless editor, a broken disk or an attacker leaves it: every byte value
// written at every position of the file the program itself writes, and whole files in the
// wrong encoding. Whatever the bytes, the reader must return either a record that writes
// back to itself or one finished message of its own, naming the right place and key.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.h"
#include "config/settings_reader.h"
#include "config/settings_writer.h"
#include "i18n/language.h"
#include "i18n/messages.h"
#include "i18n/unicode.h"

namespace hushwell {
namespace {

constexpr std::array kFieldNames{
    "break_enabled",
    "break_interval_minutes",
    "break_duration_seconds",
    "break_fade_in_seconds",
    "break_blackout_windows",
    "bedtime_enabled",
    "bedtime_time",
    "bedtime_fade_seconds",
    "bedtime_auto_hide_seconds",
    "bedtime_reshow_minutes",
    "bedtime_reshow_until_hour",
    "bedtime_hotkey",
    "language",
};

// Every message the reader may return, directly or passed up from the text parsers.
// The range checks of the whole record (45 to 52) are not among them: the reader has
// checked each value before the record is validated.
constexpr std::array kReaderMessages{
    MessageKey::HotkeyEmpty,
    MessageKey::HotkeyFormat,
    MessageKey::HotkeyUnknownModifier,
    MessageKey::HotkeyUnknownKey,
    MessageKey::HotkeyNoModifier,
    MessageKey::TimeFormat,
    MessageKey::TimeBadHour,
    MessageKey::TimeBadMinutes,
    MessageKey::TimeRange,
    MessageKey::WindowFormat,
    MessageKey::WindowError,
    MessageKey::WindowSameEnds,
    MessageKey::TooManyWindows,
    MessageKey::ParamNotBool,
    MessageKey::ConfigInvalid,
    MessageKey::ConfigNotObject,
    MessageKey::ConfigUnknownKeys,
    MessageKey::ParamNotInteger,
    MessageKey::ParamNotNumber,
    MessageKey::ParamWindowsNotList,
    MessageKey::ParamWindowsInvalid,
    MessageKey::ParamBedtimeNotText,
    MessageKey::ParamBedtimeInvalid,
    MessageKey::ParamHotkeyNotText,
    MessageKey::ParamLanguageNotText,
    MessageKey::LanguageUnknown,
};

constexpr std::string_view kControlCharacter =
    "control character (\\u0000-\\u001F) found while parsing a string";

// A catalogue entry cut at its placeholders: its fixed parts, in order.
struct Shape {
    MessageKey key;
    std::vector<std::string> pieces;
};

Shape shape_of(MessageKey key) {
    const std::string entry = format_message(Language::English, key);
    Shape shape{key, {}};
    std::string_view rest = entry;
    while (true) {
        const std::size_t open = rest.find('{');
        const std::size_t close = open == std::string_view::npos ? open : rest.find('}', open);
        if (close == std::string_view::npos) {
            shape.pieces.emplace_back(rest);
            return shape;
        }
        shape.pieces.emplace_back(rest.substr(0, open));
        rest.remove_prefix(close + 1);
    }
}

// Whether `text` has the shape of the entry: its fixed parts in order, anything where a
// placeholder stood.
bool has_shape(std::string_view text, const Shape& shape) {
    const std::vector<std::string>& pieces = shape.pieces;
    if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back())) return false;
    if (pieces.size() == 1) return text == pieces.front();
    std::size_t at = pieces.front().size();
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
        at = text.find(pieces[i], at);
        if (at == std::string_view::npos) return false;
        at += pieces[i].size();
    }
    return at + pieces.back().size() <= text.size();
}

bool has_shape_of(std::string_view text, MessageKey key) {
    static const std::vector<Shape> shapes = [] {
        std::vector<Shape> all;
        for (const MessageKey key : kReaderMessages) all.push_back(shape_of(key));
        return all;
    }();
    for (const Shape& shape : shapes) {
        if (shape.key == key) return has_shape(text, shape);
    }
    return has_shape(text, shape_of(key));
}

bool is_valid_utf8(std::string_view text) {
    return utf16_to_utf8(utf8_to_utf16(text)) == text;
}

struct Position {
    std::size_t line = 1;
    std::size_t column = 0;
    auto operator<=>(const Position&) const = default;
};

// Line and column of the byte at `index`, counted as the reader counts them.
Position position_of(std::string_view text, std::size_t index) {
    Position position;
    for (std::size_t i = 0; i < index; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 0;
        } else {
            ++position.column;
        }
    }
    ++position.column;
    return position;
}

struct JsonFaultMessage {
    std::string description;
    Position position;
};

// "Invalid config.json: <description> at line L column C", taken apart.
std::optional<JsonFaultMessage> json_fault_in(std::string_view message) {
    static const std::string prefix =
        format_message(Language::English, MessageKey::ConfigInvalid, {{"e", ""}});
    if (!message.starts_with(prefix)) return std::nullopt;
    const std::size_t at_line = message.rfind(" at line ");
    const std::size_t at_column = message.rfind(" column ");
    if (at_line == std::string_view::npos || at_column < at_line) return std::nullopt;
    JsonFaultMessage fault;
    fault.description = std::string(message.substr(prefix.size(), at_line - prefix.size()));
    fault.position.line =
        std::stoul(std::string(message.substr(at_line + 9, at_column - at_line - 9)));
    fault.position.column = std::stoul(std::string(message.substr(at_column + 8)));
    return fault;
}

// What a byte of the written file is part of.
enum class Part { Space, Structure, KeyText, ValueText, Number, Literal, Quote };

struct ByteRole {
    Part part = Part::Structure;
    std::string field;  // the key the byte belongs to, for key and value bytes
};

// The roles of the bytes of a file as the writer produces it: no escapes, no nested
// objects, strings are keys when a colon follows them.
std::vector<ByteRole> roles_of(std::string_view text) {
    std::vector<ByteRole> roles(text.size());
    std::string field;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            const std::size_t after = text.find_first_not_of(" \n", end + 1);
            const bool key = after != std::string_view::npos && text[after] == ':';
            if (key) field = std::string(text.substr(i + 1, end - i - 1));
            roles[i].part = roles[end].part = Part::Quote;
            for (std::size_t j = i + 1; j < end; ++j) {
                roles[j] = {key ? Part::KeyText : Part::ValueText, field};
            }
            i = end;
        } else if (c == ' ' || c == '\n') {
            roles[i].part = Part::Space;
        } else if ((c >= '0' && c <= '9') || c == '.') {
            roles[i] = {Part::Number, field};
        } else if (c >= 'a' && c <= 'z') {
            roles[i] = {Part::Literal, field};
        }
    }
    return roles;
}

bool is_json_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool is_field_name(std::string_view name) {
    return std::find(kFieldNames.begin(), kFieldNames.end(), name) != kFieldNames.end();
}

// The messages that a fault inside this key's value may give.
std::vector<MessageKey> value_messages(std::string_view field) {
    if (field == "bedtime_time") return {MessageKey::ParamBedtimeInvalid};
    if (field == "break_blackout_windows") return {MessageKey::ParamWindowsInvalid};
    if (field == "language") return {MessageKey::LanguageUnknown};
    if (field == "bedtime_hotkey") {
        return {MessageKey::HotkeyEmpty, MessageKey::HotkeyFormat,
                MessageKey::HotkeyUnknownModifier, MessageKey::HotkeyUnknownKey,
                MessageKey::HotkeyNoModifier};
    }
    if (field.find("seconds") != std::string_view::npos &&
        field.find("fade") != std::string_view::npos) {
        return {MessageKey::ParamNotNumber};
    }
    return {MessageKey::ParamNotInteger};
}

class HostileSettingsTest : public testing::Test {
protected:
    void SetUp() override { set_current_language(Language::English); }
};

// Every byte value at every position of the default file: about a hundred thousand files,
// each of which either reads as a record that survives a write and a read, or fails with
// one of the reader's messages pointing at or after the changed byte.
TEST_F(HostileSettingsTest, EveryByteValueAtEveryPositionOfTheDefaultFile) {
    const std::string original = settings_file_text(default_settings()).value();
    const std::vector<ByteRole> roles = roles_of(original);
    std::size_t accepted = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        for (int value = 0; value < 256; ++value) {
            const char byte = static_cast<char>(value);
            if (byte == original[i]) continue;
            std::string mutated = original;
            mutated[i] = byte;
            const Result<Settings> result = read_settings_text(mutated);
            // Only built when an expectation fails.
            const auto where = [&] {
                return "byte " + std::to_string(i) + " set to " + std::to_string(value);
            };
            const ByteRole& role = roles[i];
            const auto u = static_cast<unsigned char>(value);
            const bool printable = u >= 0x20 && u < 0x7F && byte != '"' && byte != '\\';

            if (result) {
                ++accepted;
                EXPECT_TRUE(validate_settings(*result)) << where();
                const Result<std::string> written = settings_file_text(*result);
                ASSERT_TRUE(written) << where();
                const Result<Settings> again = read_settings_text(*written);
                ASSERT_TRUE(again) << where() << ": " << again.error();
                EXPECT_TRUE(*again == *result) << where();
                if (role.part == Part::Space && is_json_space(byte)) {
                    EXPECT_TRUE(*result == default_settings()) << where();
                }
                continue;
            }
            const std::string& message = result.error();
            ASSERT_FALSE(message.empty()) << where();
            EXPECT_TRUE(is_valid_utf8(message)) << where();
            EXPECT_TRUE(std::any_of(kReaderMessages.begin(), kReaderMessages.end(),
                                    [&](MessageKey key) { return has_shape_of(message, key); }))
                << where() << ": " << message;
            const std::optional<JsonFaultMessage> fault = json_fault_in(message);
            if (fault) {
                // Up to the changed byte the file is the valid one.
                EXPECT_GE(fault->position, position_of(mutated, i)) << where() << ": " << message;
            }

            const bool in_string = role.part == Part::KeyText || role.part == Part::ValueText;
            if (role.part == Part::Space && is_json_space(byte)) {
                ADD_FAILURE() << where() << ": white space for white space must read: " << message;
            } else if (in_string && u < 0x20) {
                ASSERT_TRUE(fault) << where() << ": " << message;
                EXPECT_EQ(fault->description, kControlCharacter) << where();
                EXPECT_EQ(fault->position, position_of(mutated, i)) << where();
            } else if (in_string && u >= 0x80) {
                ASSERT_TRUE(fault) << where() << ": " << message;
                EXPECT_EQ(fault->description, "invalid unicode code point") << where();
            } else if (role.part == Part::KeyText && printable) {
                std::string key = role.field;
                key[i - original.rfind('"', i) - 1] = byte;
                if (!is_field_name(key)) {
                    EXPECT_EQ(message, format_message(MessageKey::ConfigUnknownKeys)) << where();
                }
            } else if ((role.part == Part::ValueText && printable) ||
                       (role.part == Part::Number && byte >= '0' && byte <= '9')) {
                // A value of the right type that is wrong for its key: that key's message,
                // or a number the JSON grammar refuses (a leading zero).
                const std::vector<MessageKey> expected = value_messages(role.field);
                const bool its_own =
                    std::any_of(expected.begin(), expected.end(),
                                [&](MessageKey key) { return has_shape_of(message, key); });
                const bool names_key =
                    message.find(role.field) != std::string::npos || role.part == Part::ValueText;
                EXPECT_TRUE((its_own && names_key) ||
                            (fault && fault->description == "invalid number"))
                    << where() << " (" << role.field << "): " << message;
            }
        }
    }
    // The sweep must reach records as well as faults, or it proves little about either.
    EXPECT_GT(accepted, original.size());
}

struct WholeFileCase {
    std::string name;
    std::string bytes;
    std::string expected;  // the message, or empty for the default record
};

std::string utf16le(std::string_view ascii, bool bom) {
    std::string out = bom ? std::string("\xFF\xFE") : std::string();
    for (const char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

std::string utf16be(std::string_view ascii) {
    std::string out = "\xFE\xFF";
    for (const char c : ascii) {
        out.push_back('\0');
        out.push_back(c);
    }
    return out;
}

std::string invalid(std::string_view fault) {
    return format_message(Language::English, MessageKey::ConfigInvalid, {{"e", fault}});
}

// Files as other programs leave them: saved in another encoding, padded with zeros by a
// crash, with the line ends of another system.
TEST_F(HostileSettingsTest, WholeFilesInTheWrongShape) {
    const std::string good = settings_file_text(default_settings()).value();
    std::string crlf;
    for (const char c : good) crlf.append(c == '\n' ? "\r\n" : std::string(1, c));
    std::string zero_tail = good;
    zero_tail.append(4096, '\0');
    const std::string control = std::string(kControlCharacter);

    const std::vector<WholeFileCase> cases{
        {"CR LF line ends", crlf, ""},
        {"one byte order mark", "\xEF\xBB\xBF" + good, ""},
        {"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + good,
         invalid("expected value at line 1 column 1")},
        {"UTF-16 LE with its mark", utf16le(good, true),
         invalid("expected value at line 1 column 1")},
        {"UTF-16 LE without a mark", utf16le(good, false),
         invalid("key must be a string at line 1 column 2")},
        {"UTF-16 BE", utf16be(good), invalid("expected value at line 1 column 1")},
        {"only zeros", std::string(4096, '\0'), invalid("expected value at line 1 column 1")},
        {"zeros after the object", zero_tail, invalid("trailing characters at line 18 column 1")},
        {"a zero in a key", std::string("{\"lang\0uage\": \"auto\"}", 21),
         invalid(control + " at line 1 column 7")},
        {"a zero in a value", std::string("{\"language\": \"au\0to\"}", 21),
         invalid(control + " at line 1 column 17")},
        {"Latin-1 text",
         "{\"language\": \"Gr\xFC\xDF"
         "e\"}",
         invalid("invalid unicode code point at line 1 column 17")},
        {"an overlong slash", "{\"language\": \"\xC0\xAF\"}",
         invalid("invalid unicode code point at line 1 column 15")},
        {"an encoded surrogate", "{\"bedtime_hotkey\": \"\xED\xA0\x80\"}",
         invalid("invalid unicode code point at line 1 column 22")},
        {"a text cut inside a character", "{\"language\": \"\xE2\x80",
         invalid("EOF while parsing a string at line 1 column 16")},
        {"a bare byte above ASCII", "{\"language\": \xFF}",
         invalid("expected value at line 1 column 14")},
    };
    for (const WholeFileCase& c : cases) {
        const Result<Settings> result = read_settings_text(c.bytes);
        if (c.expected.empty()) {
            ASSERT_TRUE(result) << c.name << ": " << result.error();
            EXPECT_TRUE(*result == default_settings()) << c.name;
        } else {
            ASSERT_FALSE(result) << c.name;
            EXPECT_EQ(result.error(), c.expected) << c.name;
        }
    }
}

}  // namespace
}  // namespace hushwell
