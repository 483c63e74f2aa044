#include "i18n/unicode.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "common/ascii.h"
#include "i18n/unicode_tables.h"

namespace hushwell {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool is_surrogate(char32_t c) {
    return is_high_surrogate(c) || is_low_surrogate(c);
}
bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The allowed range of the second byte depends on the lead byte (Unicode Table 3-7): this is
// what rejects overlong forms, UTF-8-encoded surrogates and values above U+10FFFF at the
// earliest byte, so that a bad sequence yields one U+FFFD per maximal subpart.
struct LeadInfo {
    int length;
    unsigned char second_min;
    unsigned char second_max;
};

LeadInfo lead_info(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    return {0, 0, 0};
}

// The last run whose first code point is not above c, if c lies on it.
const unicode_tables::CaseRun* find_run(std::span<const unicode_tables::CaseRun> runs, char32_t c) {
    auto it = std::upper_bound(runs.begin(), runs.end(), c,
                               [](char32_t value, const auto& run) { return value < run.first; });
    if (it == runs.begin()) return nullptr;
    const auto& run = *(it - 1);
    if (c > run.last || (c - run.first) % run.stride != 0) return nullptr;
    return &run;
}

const unicode_tables::SpecialCase* find_special(std::span<const unicode_tables::SpecialCase> table,
                                                char32_t c) {
    auto it =
        std::lower_bound(table.begin(), table.end(), c,
                         [](const auto& entry, char32_t value) { return entry.code < value; });
    if (it == table.end() || it->code != c) return nullptr;
    return &*it;
}

void append_mapped(std::string& out, char32_t c,
                   std::span<const unicode_tables::SpecialCase> special,
                   std::span<const unicode_tables::CaseRun> runs) {
    if (const auto* entry = find_special(special, c)) {
        for (char32_t mapped : entry->mapped) {
            if (mapped != 0) append_utf8(out, mapped);
        }
        return;
    }
    if (const auto* run = find_run(runs, c)) {
        append_utf8(out, static_cast<char32_t>(static_cast<std::int32_t>(c) + run->delta));
        return;
    }
    append_utf8(out, c);
}

// ASCII goes through a shortcut because hotkey names and language codes are almost always
// pure ASCII; the tables agree with it for that range.
std::string map_case(std::string_view text, bool upper) {
    const auto special = upper ? unicode_tables::kUpperSpecial : unicode_tables::kLowerSpecial;
    const auto runs = upper ? unicode_tables::kUpperRuns : unicode_tables::kLowerRuns;
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char byte = text[pos];
        if (static_cast<unsigned char>(byte) < 0x80) {
            out.push_back(upper ? ascii_upper(byte) : ascii_lower(byte));
            ++pos;
            continue;
        }
        append_mapped(out, decode_utf8(text, pos), special, runs);
    }
    return out;
}

// Start of the code point that ends at `end`, which is stored in `c`; `end` itself when the
// bytes before it are not one complete sequence. No lead byte can belong to an earlier
// sequence, so decoding forward from the nearest one finds the same boundaries as decoding
// from `begin`. Stopping on a continuation byte (four in a row, or one at `begin`) decodes
// as U+FFFD, which the caller treats like any other character that is not white space.
std::size_t previous_code_point(std::string_view text, std::size_t begin, std::size_t end,
                                char32_t& c) {
    std::size_t start = end;
    while (start > begin && end - start < 4) {
        --start;
        if (!is_continuation(static_cast<unsigned char>(text[start]))) break;
    }
    std::size_t pos = start;
    c = decode_utf8(text.substr(0, end), pos);
    return pos == end ? start : end;
}

}  // namespace

bool is_white_space(char32_t c) {
    const auto ranges = unicode_tables::kWhiteSpace;
    auto it =
        std::upper_bound(ranges.begin(), ranges.end(), c,
                         [](char32_t value, const auto& range) { return value < range.first; });
    return it != ranges.begin() && c <= (it - 1)->last;
}

std::string_view trim_white_space(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!is_white_space(decode_utf8(text, next))) break;
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        char32_t c = 0;
        const std::size_t start = previous_code_point(text, begin, end, c);
        if (start == end || !is_white_space(c)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::string to_upper_full(std::string_view text) { return map_case(text, true); }

std::string to_lower_full(std::string_view text) { return map_case(text, false); }

void append_utf16(std::u16string& out, char32_t c) {
    if (is_surrogate(c) || c > kMaxCodePoint) c = kReplacement;
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

std::u16string utf8_to_utf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) append_utf16(out, decode_utf8(text, pos));
    return out;
}

std::string utf16_to_utf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (is_high_surrogate(unit) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
            append_utf8(out, combine_surrogates(unit, text[i + 1]));
            ++i;
        } else {
            // An unpaired surrogate is replaced by append_utf8 itself.
            append_utf8(out, unit);
        }
    }
    return out;
}

bool is_valid_utf16(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_low_surrogate(text[i])) return false;
        if (is_high_surrogate(text[i])) {
            if (i + 1 == text.size() || !is_low_surrogate(text[i + 1])) return false;
            ++i;
        }
    }
    return true;
}

char32_t decode_utf8(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return kReplacement;
    const std::size_t start = pos;
    if (const std::optional<char32_t> c = decode_utf8_strict(text, pos)) return *c;
    // A byte that cannot start a sequence is one malformed character; otherwise the
    // offending byte is left in place: it may start the next sequence.
    if (pos == start) ++pos;
    return kReplacement;
}

std::optional<char32_t> decode_utf8_strict(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const LeadInfo info = lead_info(lead);
    if (info.length == 0) return std::nullopt;
    char32_t c = lead & (0xFF >> (info.length + 1));
    std::size_t next = pos + 1;
    for (int i = 1; i < info.length; ++i) {
        const unsigned char min = i == 1 ? info.second_min : 0x80;
        const unsigned char max = i == 1 ? info.second_max : 0xBF;
        // Past the end reads as 0, which no range admits.
        const auto byte = next < text.size() ? static_cast<unsigned char>(text[next]) : 0;
        if (byte < min || byte > max) {
            pos = next;
            return std::nullopt;
        }
        c = (c << 6) | (byte & 0x3F);
        ++next;
    }
    pos = next;
    return c;
}

void append_utf8(std::string& out, char32_t c) {
    if (is_surrogate(c) || c > kMaxCodePoint) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace hushwell
