#include "ui/settings_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "common/ascii.h"
#include "common/decimal_magnitude.h"
#include "common/number_text.h"
#include "common/unsigned_decimal.h"
#include "config/clock_time.h"
#include "i18n/language.h"
#include "i18n/messages.h"
#include "i18n/unicode.h"

namespace hushwell {
namespace {

Error field_message(MessageKey message, MessageKey label) {
    return Error{format_message(message, {{"label", message_text(label)}})};
}

Error field_error(MessageKey label, std::string_view error) {
    return Error{
        format_message(MessageKey::FieldError, {{"label", message_text(label)}, {"e", error}})};
}

// The shape of a decimal number text, checked before from_chars sees it: from_chars also
// takes "inf", "nan" and hexadecimal forms, which the boxes must refuse.
struct DecimalShape {
    bool negative = false;
    std::size_t body = 0;  // where the text after the sign starts
};

std::size_t skip_digits(std::string_view text, std::size_t i) {
    while (i < text.size() && is_ascii_digit(text[i])) ++i;
    return i;
}

std::optional<DecimalShape> decimal_shape(std::string_view text) {
    DecimalShape shape;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        shape.negative = text[i] == '-';
        ++i;
    }
    shape.body = i;
    i = skip_digits(text, i);
    bool any_digit = i > shape.body;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = i + 1;
        i = skip_digits(text, fraction);
        any_digit = any_digit || i > fraction;
    }
    if (!any_digit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponent = i;
        i = skip_digits(text, exponent);
        if (i == exponent) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return shape;
}

}  // namespace

Result<std::uint32_t> read_integer_field(std::string_view text, MessageKey label) {
    const std::optional<std::uint32_t> value = parse_unsigned_decimal(trim_white_space(text));
    if (!value) return field_message(MessageKey::FieldNotInteger, label);
    return *value;
}

Result<double> read_number_field(std::string_view text, MessageKey label) {
    std::string number(trim_white_space(text));
    for (char& c : number) {
        if (c == ',') c = '.';
    }
    const std::optional<DecimalShape> shape = decimal_shape(number);
    if (!shape) return field_message(MessageKey::FieldNotNumber, label);
    const char* first = number.data() + shape->body;
    const char* last = number.data() + number.size();
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(first, last, value);
    if (read.ec == std::errc::result_out_of_range && decimal_magnitude(number) <= 0) {
        // Too small for a double: the nearest value is zero, which is a fine number.
        value = 0.0;
    } else if (read.ec != std::errc{} || read.ptr != last || !std::isfinite(value)) {
        return field_message(MessageKey::FieldNotNumber, label);
    }
    // "-0" is zero to the user; a negative zero would be written to config.json as -0.0.
    if (value == 0.0) return 0.0;
    return shape->negative ? -value : value;
}

Result<std::vector<std::string>> read_blackout_windows_field(std::string_view text) {
    std::vector<std::string> windows;
    std::size_t piece_start = 0;
    std::size_t pos = 0;
    auto take_piece = [&](std::size_t piece_end) -> Status {
        if (piece_end > piece_start) {
            const Result<BlackoutWindow> window =
                parse_blackout_window(text.substr(piece_start, piece_end - piece_start));
            if (!window) return field_error(MessageKey::FieldWindows, window.error());
            windows.push_back(format_blackout_window(*window));
        }
        return success();
    };
    while (pos < text.size()) {
        const std::size_t here = pos;
        const char32_t c = decode_utf8(text, pos);
        if (c == U',' || c == U';' || is_white_space(c)) {
            if (Status taken = take_piece(here); !taken) return Error{taken.error()};
            piece_start = pos;
        }
    }
    if (Status taken = take_piece(text.size()); !taken) return Error{taken.error()};
    if (windows.size() > kMaxBlackoutWindows) {
        const std::string max = std::to_string(kMaxBlackoutWindows);
        return field_error(MessageKey::FieldWindows,
                           format_message(MessageKey::TooManyWindows, {{"max", max}}));
    }
    return windows;
}

Result<std::string> read_bedtime_field(std::string_view text) {
    const Result<ClockTime> time = parse_clock_time(trim_white_space(text));
    if (!time) return field_error(MessageKey::FieldBedtime, time.error());
    return format_clock_time(*time);
}

std::string blackout_windows_text(const std::vector<std::string>& windows) {
    std::string text;
    for (const std::string& window : windows) {
        if (!text.empty()) text.append(", ");
        text.append(window);
    }
    return text;
}

HotkeyChoices hotkey_choices_for(std::string_view stored_hotkey) {
    HotkeyChoices choices;
    bool known = false;
    for (const std::string_view choice : kHotkeyChoices) {
        known = known || equal_ignoring_ascii_case(choice, stored_hotkey);
    }
    if (!known) choices.texts.emplace_back(stored_hotkey);
    for (const std::string_view choice : kHotkeyChoices) choices.texts.emplace_back(choice);
    for (std::size_t row = 0; row < choices.texts.size(); ++row) {
        if (equal_ignoring_ascii_case(choices.texts[row], stored_hotkey)) {
            choices.selected = static_cast<int>(row);
            break;
        }
    }
    return choices;
}

std::string hotkey_for_row(const std::vector<std::string>& choices, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= choices.size()) {
        return default_settings().bedtime_hotkey;
    }
    return choices[static_cast<std::size_t>(row)];
}

std::vector<std::string> language_rows() {
    std::vector<std::string> rows;
    rows.emplace_back(message_text(MessageKey::LanguageAutoItem));
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        rows.emplace_back(language_name(static_cast<Language>(i)));
    }
    return rows;
}

int language_row_for(std::string_view language_setting) {
    const std::string_view trimmed = trim_white_space(language_setting);
    if (equal_ignoring_ascii_case(trimmed, "auto")) return 0;
    const std::optional<Language> language = parse_language_code(trimmed);
    return language ? static_cast<int>(*language) + 1 : 0;
}

namespace form_codecs {

const FieldCodec kBlackoutWindows{
    [](const Settings& s, const FormField& f, SettingsForm& form) {
        form.*f.text = blackout_windows_text(s.break_blackout_windows);
    },
    [](const SettingsForm& form, const FormField& f, Settings& s) {
        return store(read_blackout_windows_field(form.*f.text), s.break_blackout_windows);
    },
};

const FieldCodec kBedtimeTime{
    [](const Settings& s, const FormField& f, SettingsForm& form) { form.*f.text = s.bedtime_time; },
    [](const SettingsForm& form, const FormField& f, Settings& s) {
        return store(read_bedtime_field(form.*f.text), s.bedtime_time);
    },
};

const FieldCodec kHotkeyList{
    [](const Settings& s, const FormField& f, SettingsForm& form) {
        HotkeyChoices choices = hotkey_choices_for(s.bedtime_hotkey);
        form.*f.rows = std::move(choices.texts);
        form.*f.row = choices.selected;
    },
    [](const SettingsForm& form, const FormField& f, Settings& s) {
        s.bedtime_hotkey = hotkey_for_row(form.*f.rows, form.*f.row);
        return success();
    },
};

const FieldCodec kLanguageList{
    [](const Settings& s, const FormField& f, SettingsForm& form) {
        form.*f.rows = language_rows();
        form.*f.row = language_row_for(s.language);
    },
    [](const SettingsForm& form, const FormField& f, Settings& s) {
        s.language = language_setting_for_row(std::max(form.*f.row, 0));
        return success();
    },
};

}  // namespace form_codecs

SettingsForm settings_form_for(const Settings& settings, bool start_with_windows) {
    SettingsForm form;
    for (const FormField& field : kSettingsFormFields) {
        if (field.codec != nullptr) field.codec->show(settings, field, form);
    }
    form.start_with_windows = start_with_windows;
    return form;
}

SettingsFormReading read_settings_form(const SettingsForm& form) {
    Settings settings = default_settings();
    for (const FormField& field : kSettingsFormFields) {
        if (field.codec == nullptr) continue;
        if (Status read = field.codec->read(form, field, settings); !read) {
            return {Error{read.error()}, field.id};
        }
    }
    for (const FormField& field : kSettingsFormFields) {
        if (!field.setting) continue;
        if (Status valid = check_setting(settings, *field.setting); !valid) {
            return {Error{valid.error()}, field.id};
        }
    }
    return {std::move(settings), kNoControlId};
}

SaveFollowUp save_follow_up(bool startup_switched, bool language_changed) {
    // A failed start-up switch keeps the window up so that the user sees which choice did
    // not take, unless the window has to be rebuilt anyway.
    if (startup_switched) return {.hide = true, .rebuild = language_changed};
    return {.hide = language_changed, .rebuild = language_changed};
}

}  // namespace hushwell
