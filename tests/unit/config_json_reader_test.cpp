/*
 * Drives the event-based JSON reader with a handler that writes each event into one line of text,
 * so that order, values and number classes can be compared as strings. Refused input is compared
 * as a fault with description, line and column. The remaining tests cover the nesting limit and
 * inputs of several megabytes, where the cost of reading matters more than the content.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "config/json_reader.h"

namespace hushwell {
namespace {

// Writes the events as a compact trace: { } [ ] k:name s:text n t f u45 i-5 d2.5
class TraceHandler final : public JsonHandler {
public:
    std::string trace;

    void begin_object() override { add("{"); }
    void key(std::string_view name) override { add("k:", name); }
    void end_object() override { add("}"); }
    void begin_array() override { add("["); }
    void end_array() override { add("]"); }
    void null() override { add("n"); }
    void boolean(bool value) override { add(value ? "t" : "f"); }
    // The letter records the class the reader chose, so 45 (u45) and 45.0 (d45) stay
    // distinguishable although their values are equal.
    void number(const JsonNumber& value) override {
        switch (value.kind) {
            case JsonNumber::Kind::Integer: add("u", std::to_string(value.integer)); break;
            case JsonNumber::Kind::NegativeInteger:
                add("i", std::to_string(value.negative_integer));
                break;
            case JsonNumber::Kind::Floating: {
                // Without a format argument to_chars writes the shortest text that reads back as
                // the same double, at most 24 characters, so 32 are enough. The trace therefore
                // does not depend on the spelling in the input: 45.0 and 4.5e1 both give d45.
                char digits[32];
                const auto end = std::to_chars(digits, digits + sizeof digits, value.floating).ptr;
                add("d", std::string_view(digits, static_cast<std::size_t>(end - digits)));
                break;
            }
        }
    }
    void string(std::string_view value) override { add("s:", value); }

private:
    // The blank goes in front of every event but the first, so a trace has none at its end. The
    // detail follows its event directly, as in k:name.
    void add(std::string_view event, std::string_view detail = {}) {
        if (!trace.empty()) trace.push_back(' ');
        trace.append(event);
        trace.append(detail);
    }
};

// A fault becomes part of the returned text, so an input refused by mistake shows its reason in
// the failed comparison. Events seen before the fault are dropped.
std::string trace_of(std::string_view text) {
    TraceHandler handler;
    const std::optional<JsonFault> fault = read_json(text, handler);
    if (fault) return "FAULT " + json_fault_text(*fault);
    return handler.trace;
}

// Empty when the text was read to its end without a fault; the trace itself is thrown away.
std::optional<JsonFault> fault_of(std::string_view text) {
    TraceHandler handler;
    return read_json(text, handler);
}

TEST(JsonReader, ReportsEveryPartInDocumentOrder) {
    EXPECT_EQ(trace_of(" {\"a\" : [1, -2, 3.5, \"x\", true, false, null, {}, []],\n\"b\":{\"c\":{}}} "),
              "{ k:a [ u1 i-2 d3.5 s:x t f n { } [ ] ] k:b { k:c { } } }");
    // Duplicate keys are all reported; which one counts is the consumer's choice.
    EXPECT_EQ(trace_of("{\"a\":1,\"a\":2}"), "{ k:a u1 k:a u2 }");
    // A document may be a bare string, and tab, carriage return, newline and blank may all stand
    // around it.
    EXPECT_EQ(trace_of("\t\r\n\"top\"\n"), "s:top");
}

TEST(JsonReader, SortsNumbersIntoThreeClasses) {
    // The limits are those of 64 bits: 18446744073709551615 is the last Integer and
    // -9223372036854775808 the last NegativeInteger, and one step further gives a double, which
    // rounds. -0 is a double as well, because an integer would lose its sign. A zero stays zero
    // under a huge exponent and is not out of range.
    for (const auto& [text, expected] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"0", "u0"},
             {"45", "u45"},
             {"18446744073709551615", "u18446744073709551615"},
             {"18446744073709551616", "d18446744073709551616"},
             {"-5", "i-5"},
             {"-9223372036854775808", "i-9223372036854775808"},
             {"-9223372036854775809", "d-9223372036854775808"},
             {"-0", "d-0"},
             {"45.0", "d45"},
             {"4.5e1", "d45"},
             {"1E2", "d100"},
             {"1e+2", "d100"},
             {"25e-1", "d2.5"},
             {"-0.0", "d-0"},
             {"5e-324", "d5e-324"},
             {"1.7976931348623157e308", "d1.7976931348623157e+308"},
             // Too small for a double is zero, not a fault.
             {"1e-400", "d0"},
             {"-1e-400", "d-0"},
             {"0.00000000000000000000000000000000000000000000000000e99999999999", "d0"},
         }) {
        EXPECT_EQ(trace_of(text), expected) << text;
    }
}

TEST(JsonReader, ResolvesEscapesAndKeepsUtf8) {
    EXPECT_EQ(trace_of(R"("\"\\\/\b\f\n\r\t")"), "s:\"\\/\b\f\n\r\t");
    // The pair d83d, de00 is joined to one character: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
    // The expected NUL is appended separately, since a string built from a literal would end in
    // front of it.
    EXPECT_EQ(trace_of(R"("\u0041\u00e9\u20AC\ud83d\ude00\u0000")"),
              std::string("s:A\u00E9\u20AC\U0001F600") + '\0');
    // U+007F may stand unescaped; the control characters that are refused end at U+001F.
    EXPECT_EQ(trace_of("\"\u00E9\u4E2D\U0001F600\u007F\""), "s:\u00E9\u4E2D\U0001F600\u007F");
    EXPECT_EQ(trace_of(R"({"k\u0065y":1})"), "{ k:key u1 }");
}

// text is a std::string because one row contains a NUL byte and another is built at run time.
// Lines count from 1. Columns count bytes, not characters, and 0 means that nothing on that line
// was read.
struct FaultCase {
    std::string text;
    std::string_view description;
    std::size_t line;
    std::size_t column;
};

TEST(JsonReader, FaultsCarryTheirDescriptionAndPosition) {
    // The column names the byte that could not be accepted, or the last byte read if the input
    // ends. "tru" is cut off at column 3, while in "trux" the x at column 4 is wrong. In a broken
    // UTF-8 sequence it is the first byte that does not fit: for C3 followed by "(" the
    // parenthesis at column 3, but for FF the byte itself. A number out of range is reported at
    // its last digit, and one that stops early, such as "1.", is an invalid number and not an EOF
    // fault.
    const std::vector<FaultCase> cases{
        {"", "EOF while parsing a value", 1, 0},
        {"   ", "EOF while parsing a value", 1, 3},
        {"\n", "EOF while parsing a value", 2, 0},
        {"{\"a\":", "EOF while parsing a value", 1, 5},
        {"tru", "EOF while parsing a value", 1, 3},
        {"{", "EOF while parsing an object", 1, 1},
        {"{\"a\"", "EOF while parsing an object", 1, 4},
        {"{\"a\":1", "EOF while parsing an object", 1, 6},
        {"{\"a\":1,", "EOF while parsing an object", 1, 7},
        {"[", "EOF while parsing a list", 1, 1},
        {"[1", "EOF while parsing a list", 1, 2},
        {"[1,\n", "EOF while parsing a list", 2, 0},
        {"\"abc", "EOF while parsing a string", 1, 4},
        {"\"\\", "EOF while parsing a string", 1, 2},
        {"\"\\u12", "EOF while parsing a string", 1, 5},
        {"\"\\ud800", "EOF while parsing a string", 1, 7},
        {"\"\xC3", "EOF while parsing a string", 1, 2},
        {"\"\xF0\x9F\x98", "EOF while parsing a string", 1, 4},
        {"x", "expected value", 1, 1},
        {"[1,,2]", "expected value", 1, 4},
        {"[,]", "expected value", 1, 2},
        {"{\"a\":}", "expected value", 1, 6},
        {"+1", "expected value", 1, 1},
        {".5", "expected value", 1, 1},
        {"\xEF\xBB\xBF{}", "expected value", 1, 1},
        {"'a'", "expected value", 1, 1},
        {"NaN", "expected value", 1, 1},
        {"trux", "expected ident", 1, 4},
        {"nul1", "expected ident", 1, 4},
        {"True", "expected value", 1, 1},
        {"{\n  \"a\": tru\n}", "expected ident", 2, 11},
        {"{\"a\" 1}", "expected `:`", 1, 6},
        {"{\"a\":1 \"b\":2}", "expected `,` or `}`", 1, 8},
        {"[1 2]", "expected `,` or `]`", 1, 4},
        {"[1}", "expected `,` or `]`", 1, 3},
        {"{1:2}", "key must be a string", 1, 2},
        {"{\"a\":1,2:3}", "key must be a string", 1, 8},
        {"{\"a\":1,}", "trailing comma", 1, 8},
        {"[1,]", "trailing comma", 1, 4},
        {"[1,\n]", "trailing comma", 2, 1},
        {"{} x", "trailing characters", 1, 4},
        {"[1]\n\n  x", "trailing characters", 3, 3},
        {"1\r\nx", "trailing characters", 2, 1},
        {"0x", "trailing characters", 1, 2},
        {"\"a\"\"b\"", "trailing characters", 1, 4},
        {"01", "invalid number", 1, 2},
        {"-01", "invalid number", 1, 3},
        {"-", "invalid number", 1, 1},
        {"[-]", "invalid number", 1, 3},
        {"-x", "invalid number", 1, 2},
        {"1.", "invalid number", 1, 2},
        {"1.x", "invalid number", 1, 3},
        {"1.e5", "invalid number", 1, 3},
        {"1e", "invalid number", 1, 2},
        {"1e+", "invalid number", 1, 3},
        {"[1ex]", "invalid number", 1, 4},
        {"1e400", "number out of range", 1, 5},
        {"[\n-1e400]", "number out of range", 2, 6},
        {"1" + std::string(400, '0'), "number out of range", 1, 401},
        {"\"\\x\"", "invalid escape", 1, 3},
        {"\"\\U0041\"", "invalid escape", 1, 3},
        {"\"\\u12G4\"", "invalid escape", 1, 6},
        {"\"\\ud800\"", "unexpected end of hex escape", 1, 8},
        {"\"\\ud800\\n\"", "unexpected end of hex escape", 1, 9},
        {"\"\\ud800\\u0041\"", "lone leading surrogate in hex escape", 1, 13},
        {"\"\\ud800\\ud800\"", "lone leading surrogate in hex escape", 1, 13},
        {"\"\\udc00\"", "lone leading surrogate in hex escape", 1, 7},
        {"\"\xFF\"", "invalid unicode code point", 1, 2},
        {"\"\x80\"", "invalid unicode code point", 1, 2},
        {"\"\xC0\xAF\"", "invalid unicode code point", 1, 2},
        {"\"\xC3(\"", "invalid unicode code point", 1, 3},
        {"\"\xE0\x80\x80\"", "invalid unicode code point", 1, 3},
        {"\"\xED\xA0\x80\"", "invalid unicode code point", 1, 3},
        {"\"\xF4\x90\x80\x80\"", "invalid unicode code point", 1, 3},
        {"\"\xF0\x9F\x98\"", "invalid unicode code point", 1, 5},
        {"{\"\xFF\":1}", "invalid unicode code point", 1, 3},
        {"\"a\tb\"", "control character (\\u0000-\\u001F) found while parsing a string", 1, 3},
        {"\"\n\"", "control character (\\u0000-\\u001F) found while parsing a string", 1, 2},
        {std::string("\"\0\"", 3),
         "control character (\\u0000-\\u001F) found while parsing a string", 1, 2},
    };
    for (const FaultCase& c : cases) {
        const std::optional<JsonFault> fault = fault_of(c.text);
        ASSERT_TRUE(fault) << c.text;
        EXPECT_EQ(*fault, (JsonFault{c.description, c.line, c.column})) << c.text;
    }
}

TEST(JsonReader, FaultTextNamesLineAndColumn) {
    EXPECT_EQ(json_fault_text({"trailing comma", 12, 3}), "trailing comma at line 12 column 3");
}

// Even levels are arrays and odd ones objects, so nested(3, "1") is [{"k":[1]}].
std::string nested(std::size_t depth, std::string_view inner = "") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text.append(i % 2 ? "{\"k\":" : "[");
    text.append(inner);
    // Closes from the innermost level outwards. The test happens before the decrement, so the
    // unsigned index ends the loop at 0 and does not wrap around inside it.
    for (std::size_t i = depth; i-- > 0;) text.append(i % 2 ? "}" : "]");
    return text;
}

TEST(JsonReader, NestingStopsAtTheHundredTwentyEighthLevel) {
    // 127 levels around a value are accepted; the next assertion shows that one more is refused.
    EXPECT_FALSE(fault_of(nested(127, "1")));
    const std::optional<JsonFault> fault = fault_of(nested(128, "1"));
    ASSERT_TRUE(fault);
    // The opening bracket of level 128 is named: 64 "[" and 63 "{"k":" come before it.
    EXPECT_EQ(*fault, (JsonFault{"recursion limit exceeded", 1, 64 + 63 * 5 + 1}));

    // Far deeper input fails the same way, without using the call stack.
    EXPECT_EQ(fault_of(std::string(100'000, '[')),
              (JsonFault{"recursion limit exceeded", 1, 128}));
    // The second brace stands where a key is required, so this input already fails at column 2,
    // long before its depth could matter.
    EXPECT_EQ(fault_of(std::string(1'000'000, '{')),
              (JsonFault{"key must be a string", 1, 2}));
}

// Sizes far beyond any real settings file: anything quadratic in the input would not
// finish, and nothing here may hold more than a small multiple of the input.
TEST(JsonReader, LargeInputsAreReadInOnePass) {
    constexpr std::size_t kCount = 1'000'000;
    std::string numbers = "[";
    for (std::size_t i = 0; i < kCount; ++i) numbers.append("12345,\n");
    // A list may not end after a comma, so one last element without a comma closes it.
    numbers.append("0]");
    EXPECT_FALSE(fault_of(numbers));

    // A fault at the very end: its line is found by one scan, not one per line.
    numbers.back() = ',';
    EXPECT_EQ(fault_of(numbers), (JsonFault{"EOF while parsing a list", kCount + 1, 2}));

    // An escape and a two-byte character follow eight million plain bytes, so the string has to be
    // resolved after a very long run.
    const std::string long_string = "\"" + std::string(8'000'000, 'a') + "\\n\u00E9\"";
    EXPECT_FALSE(fault_of(long_string));

    // A million digits are far more than a double can hold; the value is the double nearest to
    // 1/9, which prints with 16 ones.
    const std::string long_number = "0." + std::string(1'000'000, '1');
    EXPECT_EQ(trace_of(long_number), "d0.1111111111111111");
}

}  // namespace
}  // namespace hushwell
