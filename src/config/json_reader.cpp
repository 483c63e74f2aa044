#include "config/json_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>
#include <vector>

#include "common/ascii.h"
#include "common/decimal_magnitude.h"
#include "i18n/unicode.h"

namespace hushwell {
namespace {

constexpr std::string_view kEofValue = "EOF while parsing a value";
constexpr std::string_view kEofObject = "EOF while parsing an object";
constexpr std::string_view kEofList = "EOF while parsing a list";
constexpr std::string_view kEofString = "EOF while parsing a string";
constexpr std::string_view kExpectedValue = "expected value";
constexpr std::string_view kExpectedIdent = "expected ident";
constexpr std::string_view kExpectedColon = "expected `:`";
constexpr std::string_view kExpectedObjectCommaOrEnd = "expected `,` or `}`";
constexpr std::string_view kExpectedListCommaOrEnd = "expected `,` or `]`";
constexpr std::string_view kKeyMustBeString = "key must be a string";
constexpr std::string_view kTrailingComma = "trailing comma";
constexpr std::string_view kTrailingCharacters = "trailing characters";
constexpr std::string_view kInvalidNumber = "invalid number";
constexpr std::string_view kNumberOutOfRange = "number out of range";
constexpr std::string_view kInvalidEscape = "invalid escape";
constexpr std::string_view kUnexpectedEndOfHexEscape = "unexpected end of hex escape";
constexpr std::string_view kLoneLeadingSurrogate = "lone leading surrogate in hex escape";
constexpr std::string_view kInvalidCodePoint = "invalid unicode code point";
constexpr std::string_view kControlCharacter =
    "control character (\\u0000-\\u001F) found while parsing a string";
constexpr std::string_view kRecursionLimit = "recursion limit exceeded";

class Reader {
public:
    Reader(std::string_view text, JsonHandler& handler) : text_(text), handler_(handler) {}

    std::optional<JsonFault> run() {
        if (!read_document()) return fault_;
        return std::nullopt;
    }

private:
    enum class Container : std::uint8_t { Array, Object };

    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }

    void skip_white_space() {
        while (!at_end()) {
            const char c = peek();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            ++pos_;
        }
    }

    // Records the fault at byte `at` (the end of the input when `at` is past it).
    bool fail(std::string_view description, std::size_t at) {
        at = std::min(at, text_.size());
        const std::string_view before = text_.substr(0, at);
        const std::size_t line_feeds =
            static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t last_feed = before.rfind('\n');
        const std::size_t line_start = last_feed == std::string_view::npos ? 0 : last_feed + 1;
        fault_.description = description;
        fault_.line = line_feeds + 1;
        fault_.column = at - line_start + (at < text_.size() ? 1 : 0);
        return false;
    }
    bool fail_here(std::string_view description) { return fail(description, pos_); }

    // The loop alternates between expecting a value and finishing one; containers are on
    // an explicit stack, so nesting costs one byte per level and no call frames.
    bool read_document() {
        while (true) {
            if (!read_value_or_open()) return false;
            while (!opened_) {
                if (stack_.empty()) {
                    skip_white_space();
                    if (!at_end()) return fail_here(kTrailingCharacters);
                    return true;
                }
                bool next_value = false;
                if (!after_member(next_value)) return false;
                if (next_value) break;
            }
            opened_ = false;
        }
    }

    // Reads a scalar, or opens a container; `opened_` tells the loop that a value (the
    // container's first member) is expected next instead of a separator.
    bool read_value_or_open() {
        skip_white_space();
        if (at_end()) return fail_here(kEofValue);
        switch (peek()) {
            case '{':
                return open(Container::Object);
            case '[':
                return open(Container::Array);
            case '"':
                if (!read_string()) return false;
                handler_.string(buffer_);
                return true;
            case 't': return read_ident("true", [&] { handler_.boolean(true); });
            case 'f': return read_ident("false", [&] { handler_.boolean(false); });
            case 'n': return read_ident("null", [&] { handler_.null(); });
            default:
                if (peek() == '-' || is_ascii_digit(peek())) return read_number();
                return fail_here(kExpectedValue);
        }
    }

    static char closing_of(Container container) {
        return container == Container::Object ? '}' : ']';
    }
    static std::string_view eof_in(Container container) {
        return container == Container::Object ? kEofObject : kEofList;
    }

    // Opens a container at its bracket. An empty one closes at once; in an object the first
    // key and its colon are read too.
    bool open(Container container) {
        if (stack_.size() >= kJsonMaxDepth) return fail_here(kRecursionLimit);
        stack_.push_back(container);
        ++pos_;
        const bool object = container == Container::Object;
        if (object) {
            handler_.begin_object();
        } else {
            handler_.begin_array();
        }
        skip_white_space();
        if (at_end()) return fail_here(eof_in(container));
        if (peek() == closing_of(container)) {
            close();
            return true;
        }
        if (object && !read_key_and_colon()) return false;
        opened_ = true;
        return true;
    }

    // Steps over the closing bracket of the innermost container.
    void close() {
        ++pos_;
        if (stack_.back() == Container::Object) {
            handler_.end_object();
        } else {
            handler_.end_array();
        }
        stack_.pop_back();
    }

    // After a value inside a container: a separator and what follows it, or the closing
    // bracket. Sets `next_value` when another member's value is to be read.
    bool after_member(bool& next_value) {
        const bool in_object = stack_.back() == Container::Object;
        const char closing = closing_of(stack_.back());
        const std::string_view eof = eof_in(stack_.back());
        skip_white_space();
        if (at_end()) return fail_here(eof);
        if (peek() == closing) {
            close();
            return true;
        }
        if (peek() != ',') {
            return fail_here(in_object ? kExpectedObjectCommaOrEnd : kExpectedListCommaOrEnd);
        }
        ++pos_;
        skip_white_space();
        if (at_end()) return fail_here(eof);
        if (peek() == closing) return fail_here(kTrailingComma);
        if (in_object && !read_key_and_colon()) return false;
        next_value = true;
        return true;
    }

    bool read_key_and_colon() {
        if (peek() != '"') return fail_here(kKeyMustBeString);
        if (!read_string()) return false;
        handler_.key(buffer_);
        skip_white_space();
        if (at_end()) return fail_here(kEofObject);
        if (peek() != ':') return fail_here(kExpectedColon);
        ++pos_;
        return true;
    }

    template <typename Emit>
    bool read_ident(std::string_view word, Emit emit) {
        for (const char expected : word) {
            if (at_end()) return fail_here(kEofValue);
            if (peek() != expected) return fail_here(kExpectedIdent);
            ++pos_;
        }
        emit();
        return true;
    }

    bool read_digits() {
        const std::size_t first = pos_;
        while (!at_end() && is_ascii_digit(peek())) ++pos_;
        return pos_ > first;
    }

    // The number's syntax, from its first character on; clears `integral` when it has a
    // fraction or an exponent.
    bool scan_number(bool& integral) {
        if (peek() == '-') ++pos_;
        if (at_end() || !is_ascii_digit(peek())) return fail_here(kInvalidNumber);
        if (peek() == '0') {
            ++pos_;
            if (!at_end() && is_ascii_digit(peek())) return fail_here(kInvalidNumber);
        } else {
            read_digits();
        }
        if (!at_end() && peek() == '.') {
            integral = false;
            ++pos_;
            if (!read_digits()) return fail_here(kInvalidNumber);
        }
        if (!at_end() && (peek() == 'e' || peek() == 'E')) {
            integral = false;
            ++pos_;
            if (!at_end() && (peek() == '+' || peek() == '-')) ++pos_;
            if (!read_digits()) return fail_here(kInvalidNumber);
        }
        return true;
    }

    // Hands an integer that fits 64 bits to the handler as one; false leaves it to the
    // floating path. -0 is not an integer: it keeps its sign as a floating value.
    bool emit_integer(std::string_view digits, bool negative) {
        std::uint64_t magnitude = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
        if (error != std::errc{}) return false;
        constexpr std::uint64_t kNegativeLimit =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
        JsonNumber value;
        if (!negative) {
            value.kind = JsonNumber::Kind::Integer;
            value.integer = magnitude;
        } else if (magnitude != 0 && magnitude <= kNegativeLimit) {
            value.kind = JsonNumber::Kind::NegativeInteger;
            value.negative_integer = magnitude == kNegativeLimit
                                         ? std::numeric_limits<std::int64_t>::min()
                                         : -static_cast<std::int64_t>(magnitude);
        } else {
            return false;
        }
        handler_.number(value);
        return true;
    }

    bool read_number() {
        const std::size_t start = pos_;
        const bool negative = peek() == '-';
        bool integral = true;
        if (!scan_number(integral)) return false;
        const std::string_view number = text_.substr(start, pos_ - start);
        if (integral && emit_integer(number.substr(negative ? 1 : 0), negative)) return true;

        JsonNumber value;
        value.kind = JsonNumber::Kind::Floating;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), value.floating);
        if (error == std::errc::result_out_of_range) {
            // Only an overflow is a fault; an underflow is zero.
            if (decimal_magnitude(number) > 0) return fail(kNumberOutOfRange, pos_ - 1);
            value.floating = negative ? -0.0 : 0.0;
        } else if (error != std::errc{} || end != number.data() + number.size()) {
            return fail(kInvalidNumber, start);
        }
        handler_.number(value);
        return true;
    }

    // Reads a string starting at its opening quote into buffer_.
    bool read_string() {
        buffer_.clear();
        ++pos_;
        while (true) {
            const std::size_t run_start = pos_;
            while (!at_end()) {
                const unsigned char c = static_cast<unsigned char>(peek());
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++pos_;
            }
            buffer_.append(text_.substr(run_start, pos_ - run_start));
            if (at_end()) return fail_here(kEofString);
            const unsigned char c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                if (!read_escape()) return false;
            } else if (c < 0x20) {
                return fail_here(kControlCharacter);
            } else if (!read_utf8_sequence()) {
                return false;
            }
        }
    }

    bool read_hex4(char32_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (at_end()) return fail_here(kEofString);
            const int digit = hex_digit_value(peek());
            if (digit < 0) return fail_here(kInvalidEscape);
            value = value * 16 + static_cast<char32_t>(digit);
            ++pos_;
        }
        return true;
    }

    bool read_escape() {
        ++pos_;
        if (at_end()) return fail_here(kEofString);
        const char c = peek();
        ++pos_;
        switch (c) {
            case '"': buffer_.push_back('"'); return true;
            case '\\': buffer_.push_back('\\'); return true;
            case '/': buffer_.push_back('/'); return true;
            case 'b': buffer_.push_back('\b'); return true;
            case 'f': buffer_.push_back('\f'); return true;
            case 'n': buffer_.push_back('\n'); return true;
            case 'r': buffer_.push_back('\r'); return true;
            case 't': buffer_.push_back('\t'); return true;
            case 'u': break;
            default: return fail(kInvalidEscape, pos_ - 1);
        }
        char32_t unit = 0;
        if (!read_hex4(unit)) return false;
        if (is_low_surrogate(unit)) return fail(kLoneLeadingSurrogate, pos_ - 1);
        if (is_high_surrogate(unit)) {
            for (const char expected : {'\\', 'u'}) {
                if (at_end()) return fail_here(kEofString);
                if (peek() != expected) return fail_here(kUnexpectedEndOfHexEscape);
                ++pos_;
            }
            char32_t low = 0;
            if (!read_hex4(low)) return false;
            if (!is_low_surrogate(low)) return fail(kLoneLeadingSurrogate, pos_ - 1);
            unit = combine_surrogates(unit, low);
        }
        append_utf8(buffer_, unit);
        return true;
    }

    // One multi-byte UTF-8 character, checked strictly (no overlong forms, no surrogates,
    // nothing above U+10FFFF); the fault names the first byte that cannot belong to it.
    bool read_utf8_sequence() {
        const std::size_t start = pos_;
        if (!decode_utf8_strict(text_, pos_)) {
            return fail_here(at_end() ? kEofString : kInvalidCodePoint);
        }
        buffer_.append(text_.substr(start, pos_ - start));
        return true;
    }

    std::string_view text_;
    JsonHandler& handler_;
    std::size_t pos_ = 0;
    std::vector<Container> stack_;
    bool opened_ = false;
    std::string buffer_;
    JsonFault fault_;
};

}  // namespace

std::optional<JsonFault> read_json(std::string_view text, JsonHandler& handler) {
    return Reader(text, handler).run();
}

std::string json_fault_text(const JsonFault& fault) {
    std::string out(fault.description);
    out.append(" at line ");
    out.append(std::to_string(fault.line));
    out.append(" column ");
    out.append(std::to_string(fault.column));
    return out;
}

}  // namespace hushwell
