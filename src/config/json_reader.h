#pragma once
// A strict reader for one JSON value (RFC 8259, no extensions) that reports what it finds
// as events instead of building a tree, so that a huge or hostile file costs memory only
// for what the consumer keeps. Nesting is limited to 127 levels and the reader never
// recurses, whatever the input. Faults carry the description and position that the
// settings messages show.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hushwell {

// The three classes in which JSON numbers reach the consumer.
struct JsonNumber {
    enum class Kind : std::uint8_t {
        Integer,          // no sign, fraction or exponent, fits in 64 unsigned bits
        NegativeInteger,  // a minus sign, no fraction or exponent, fits in 64 signed bits
        Floating,         // everything else, including -0 and integers too large for the above
    };
    Kind kind = Kind::Integer;
    std::uint64_t integer = 0;           // Kind::Integer
    std::int64_t negative_integer = 0;   // Kind::NegativeInteger
    double floating = 0.0;               // Kind::Floating
};

// Receives the value's parts in document order. Keys and strings are passed with their
// escapes resolved; the views are valid only during the call.
class JsonHandler {
public:
    virtual ~JsonHandler() = default;
    virtual void begin_object() = 0;
    virtual void key(std::string_view name) = 0;
    virtual void end_object() = 0;
    virtual void begin_array() = 0;
    virtual void end_array() = 0;
    virtual void null() = 0;
    virtual void boolean(bool value) = 0;
    virtual void number(const JsonNumber& value) = 0;
    virtual void string(std::string_view value) = 0;
};

struct JsonFault {
    std::string_view description;  // "trailing comma", "EOF while parsing a string", …
    std::size_t line = 1;          // from 1
    // Byte within the line, from 1; at the end of the input, the length of the last line.
    std::size_t column = 0;

    bool operator==(const JsonFault&) const = default;
};

inline constexpr std::size_t kJsonMaxDepth = 127;

// Reads exactly one value, with JSON white space around it. The handler sees every event
// up to the fault, if any; after a fault it must not trust what it collected.
std::optional<JsonFault> read_json(std::string_view text, JsonHandler& handler);

// "<description> at line N column M".
std::string json_fault_text(const JsonFault& fault);

}  // namespace hushwell
