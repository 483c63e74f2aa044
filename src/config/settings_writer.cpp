#include "config/settings_writer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "i18n/language.h"
#include "i18n/messages.h"

namespace hushwell {
namespace {

// Values below this are written with an exponent, like the shortest round-trip printers of
// other JSON writers do, so that a hand-edited file and ours look alike.
constexpr double kSmallestPlainValue = 0.00001;

void append_field(std::string& out, std::string_view name, std::string_view value, bool last) {
    out.append("  ");
    out.append(quote_json_string(name));
    out.append(": ");
    out.append(value);
    if (!last) out.push_back(',');
    out.push_back('\n');
}

std::string window_list_text(const std::vector<std::string>& windows) {
    if (windows.empty()) return "[]";
    std::string out = "[\n";
    for (std::size_t i = 0; i < windows.size(); ++i) {
        out.append("    ");
        out.append(quote_json_string(windows[i]));
        if (i + 1 < windows.size()) out.push_back(',');
        out.push_back('\n');
    }
    out.append("  ]");
    return out;
}

// The shortest digits that read back as the value, and the decimal exponent of the first:
// 0.025 has the digits "25" and the exponent -2.
struct ShortestDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

std::optional<ShortestDigits> shortest_digits(double value) {
    // Scientific form gives the shortest round-trip digits and their decimal exponent.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc{}) return std::nullopt;
    std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    ShortestDigits decimal;
    decimal.negative = scientific.front() == '-';
    if (decimal.negative) scientific.remove_prefix(1);
    const std::size_t e = scientific.find('e');
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') decimal.digits.push_back(c);
    }
    decimal.exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    return decimal;
}

// "2.5e-7" for the smallest values, whose exponent is negative.
std::string exponent_form(const ShortestDigits& decimal) {
    std::string out(1, decimal.digits[0]);
    if (decimal.digits.size() > 1) {
        out.push_back('.');
        out.append(decimal.digits, 1);
    }
    out.append("e-");
    out.append(std::to_string(-decimal.exponent));
    return out;
}

// "0.025", "12.5", "300.0": always with a point and at least one digit after it.
std::string plain_form(const ShortestDigits& decimal) {
    const std::string& digits = decimal.digits;
    if (decimal.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + digits;
    }
    const std::size_t integer_digits = static_cast<std::size_t>(decimal.exponent) + 1;
    if (digits.size() <= integer_digits) {
        return digits + std::string(integer_digits - digits.size(), '0') + ".0";
    }
    return digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
}

std::optional<std::string> seconds_text(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return format_seconds(value);
}

}  // namespace

std::string format_seconds(double value) {
    if (value == 0.0) return "0.0";
    const std::optional<ShortestDigits> decimal = shortest_digits(value);
    if (!decimal) return "0.0";
    std::string out = decimal->negative ? "-" : "";
    out.append(std::fabs(value) < kSmallestPlainValue ? exponent_form(*decimal)
                                                      : plain_form(*decimal));
    return out;
}

std::string quote_json_string(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out.append("\\\""); break;
            case '\\': out.append("\\\\"); break;
            case '\b': out.append("\\b"); break;
            case '\t': out.append("\\t"); break;
            case '\n': out.append("\\n"); break;
            case '\f': out.append("\\f"); break;
            case '\r': out.append("\\r"); break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out.append("\\u00");
                    out.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
                    out.push_back(kHex[static_cast<unsigned char>(c) & 0xF]);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
    return out;
}

Result<std::string> settings_file_text(const Settings& s) {
    // Checked in the record's field order, like everything else about a record.
    const std::optional<std::string> break_fade = seconds_text(s.break_fade_in_seconds);
    if (!break_fade) {
        return Error{format_message(MessageKey::ParamNotFinite, {{"key", "break_fade_in_seconds"}})};
    }
    const std::optional<std::string> bedtime_fade = seconds_text(s.bedtime_fade_seconds);
    if (!bedtime_fade) {
        return Error{format_message(MessageKey::ParamNotFinite, {{"key", "bedtime_fade_seconds"}})};
    }
    const std::string language = normalize_language_setting(s.language).value_or(s.language);
    const auto flag = [](bool value) { return value ? "true" : "false"; };

    std::string out = "{\n";
    append_field(out, "bedtime_auto_hide_seconds", std::to_string(s.bedtime_auto_hide_seconds), false);
    append_field(out, "bedtime_enabled", flag(s.bedtime_enabled), false);
    append_field(out, "bedtime_fade_seconds", *bedtime_fade, false);
    append_field(out, "bedtime_hotkey", quote_json_string(s.bedtime_hotkey), false);
    append_field(out, "bedtime_reshow_minutes", std::to_string(s.bedtime_reshow_minutes), false);
    append_field(out, "bedtime_reshow_until_hour", std::to_string(s.bedtime_reshow_until_hour), false);
    append_field(out, "bedtime_time", quote_json_string(s.bedtime_time), false);
    append_field(out, "break_blackout_windows", window_list_text(s.break_blackout_windows), false);
    append_field(out, "break_duration_seconds", std::to_string(s.break_duration_seconds), false);
    append_field(out, "break_enabled", flag(s.break_enabled), false);
    append_field(out, "break_fade_in_seconds", *break_fade, false);
    append_field(out, "break_interval_minutes", std::to_string(s.break_interval_minutes), false);
    append_field(out, "language", quote_json_string(language), true);
    out.append("}\n");
    return out;
}

}  // namespace hushwell
