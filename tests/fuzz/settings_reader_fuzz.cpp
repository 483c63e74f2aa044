// Feeds arbitrary bytes to the settings reader and to the text parsers behind it. Besides
// crashes and sanitizer reports it checks the properties that the settings file relies on:
// a record that was read can be written, and what is written reads back as the same record;
// canonical texts are fixed points of their parsers.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/clock_time.h"
#include "config/json_reader.h"
#include "config/settings_reader.h"
#include "config/settings_writer.h"
#include "i18n/language.h"
#include "wininput/hotkey_text.h"

namespace hushwell {
namespace {

[[noreturn]] void fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "property broken: %s\n%.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

class IgnoreEvents final : public JsonHandler {
public:
    void begin_object() override {}
    void key(std::string_view) override {}
    void end_object() override {}
    void begin_array() override {}
    void end_array() override {}
    void null() override {}
    void boolean(bool) override {}
    void number(const JsonNumber&) override {}
    void string(std::string_view) override {}
};

void check_fault_position(std::string_view bytes) {
    IgnoreEvents ignore;
    const std::optional<JsonFault> fault = read_json(bytes, ignore);
    if (!fault) return;
    std::size_t lines = 1;
    for (const char c : bytes) lines += c == '\n' ? 1 : 0;
    if (fault->line < 1 || fault->line > lines || fault->column > bytes.size()) {
        fail("fault position outside the input", json_fault_text(*fault));
    }
}

void check_settings_round_trip(std::string_view bytes) {
    const Result<Settings> first = read_settings_text(bytes);
    if (!first) {
        if (first.error().empty()) fail("empty message", bytes);
        return;
    }
    const Result<std::string> text = settings_file_text(*first);
    if (!text) fail("a record that was read cannot be written", text.error());
    const Result<Settings> second = read_settings_text(*text);
    if (!second) fail("the written text does not read back", second.error());
    if (!(*second == *first)) fail("the written text reads back differently", *text);
    if (settings_file_text(*second).value() != *text) fail("writing is not stable", *text);
}

void check_text_parsers(std::string_view bytes) {
    if (const Result<ClockTime> time = parse_clock_time(bytes)) {
        const std::string printed = format_clock_time(*time);
        if (parse_clock_time(printed).value() != *time) fail("clock time round trip", printed);
    }
    if (const Result<BlackoutWindow> window = parse_blackout_window(bytes)) {
        const std::string printed = format_blackout_window(*window);
        const Result<BlackoutWindow> again = parse_blackout_window(printed);
        if (!again || *again != *window) fail("window round trip", printed);
    }
    if (const Result<std::string> canonical = canonical_hotkey_text(bytes)) {
        const Result<std::string> again = canonical_hotkey_text(*canonical);
        if (!again || *again != *canonical) fail("canonical hotkey is not canonical", *canonical);
        if (parse_hotkey(*canonical).value().modifiers != parse_hotkey(bytes).value().modifiers) {
            fail("canonical hotkey changes the modifiers", *canonical);
        }
    }
    if (display_hotkey_text(bytes).empty()) fail("empty display text", bytes);
}

}  // namespace
}  // namespace hushwell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hushwell;
    set_current_language(Language::English);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check_fault_position(bytes);
    check_settings_round_trip(bytes);
    // Short inputs only: the text parsers are meant for single settings values.
    if (size <= 64) check_text_parsers(bytes);
    return 0;
}
