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

std::optional<std::string> seconds_text(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return format_seconds(value);
}

}  // namespace

std::string format_seconds(double value) {
    if (value == 0.0) return "0.0";

    // Scientific form gives the shortest round-trip digits and their decimal exponent.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc{}) return "0.0";
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));

    std::string out;
    std::size_t pos = 0;
    if (scientific[pos] == '-') {
        out.push_back('-');
        ++pos;
    }
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = pos; i < e; ++i) {
        if (scientific[i] != '.') digits.push_back(scientific[i]);
    }
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    if (std::fabs(value) < kSmallestPlainValue) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.append("e-");
        out.append(std::to_string(-exponent));
        return out;
    }
    if (exponent < 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
        return out;
    }
    const std::size_t integer_digits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integer_digits) {
        out.append(digits);
        out.append(integer_digits - digits.size(), '0');
        out.append(".0");
    } else {
        out.append(digits, 0, integer_digits);
        out.push_back('.');
        out.append(digits, integer_digits);
    }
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
