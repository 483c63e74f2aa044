#include "ui/settings_fields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "common/ascii.h"
#include "common/decimal_magnitude.h"
#include "common/number_text.h"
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
    std::string_view digits = trim_white_space(text);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return field_message(MessageKey::FieldNotInteger, label);
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (!is_ascii_digit(c)) return field_message(MessageKey::FieldNotInteger, label);
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Leading zeros never raise the value, so any number of them is fine.
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return field_message(MessageKey::FieldNotInteger, label);
        }
    }
    return static_cast<std::uint32_t>(value);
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

SettingsForm settings_form_for(const Settings& settings, bool start_with_windows) {
    SettingsForm form;
    form.break_enabled = settings.break_enabled;
    form.break_interval = std::to_string(settings.break_interval_minutes);
    form.break_duration = std::to_string(settings.break_duration_seconds);
    form.break_fade_in = number_text(settings.break_fade_in_seconds);
    form.blackout_windows = blackout_windows_text(settings.break_blackout_windows);
    form.bedtime_enabled = settings.bedtime_enabled;
    form.bedtime_time = settings.bedtime_time;
    form.bedtime_fade = number_text(settings.bedtime_fade_seconds);
    form.bedtime_auto_hide = std::to_string(settings.bedtime_auto_hide_seconds);
    form.bedtime_reshow = std::to_string(settings.bedtime_reshow_minutes);
    form.bedtime_reshow_until = std::to_string(settings.bedtime_reshow_until_hour);
    HotkeyChoices hotkeys = hotkey_choices_for(settings.bedtime_hotkey);
    form.hotkey_choices = std::move(hotkeys.texts);
    form.hotkey_row = hotkeys.selected;
    form.language_row = language_row_for(settings.language);
    form.start_with_windows = start_with_windows;
    return form;
}

namespace {

// The box a rule of the settings record is about: the first box whose value alone, put into
// the defaults, breaks a rule. The defaults keep every rule, so this names the box without
// repeating the rules here.
int field_breaking_a_rule(const Settings& settings) {
    using Copy = void (*)(Settings & to, const Settings& from);
    struct Field {
        int id;
        Copy copy;
    };
    static constexpr Field kFields[] = {
        {kBreakIntervalId,
         [](Settings& t, const Settings& f) {
             t.break_interval_minutes = f.break_interval_minutes;
         }},
        {kBreakDurationId,
         [](Settings& t, const Settings& f) {
             t.break_duration_seconds = f.break_duration_seconds;
         }},
        {kBreakFadeId,
         [](Settings& t, const Settings& f) { t.break_fade_in_seconds = f.break_fade_in_seconds; }},
        {kBlackoutWindowsId,
         [](Settings& t, const Settings& f) {
             t.break_blackout_windows = f.break_blackout_windows;
         }},
        {kBedtimeTimeId, [](Settings& t, const Settings& f) { t.bedtime_time = f.bedtime_time; }},
        {kBedtimeFadeId,
         [](Settings& t, const Settings& f) { t.bedtime_fade_seconds = f.bedtime_fade_seconds; }},
        {kBedtimeAutoHideId,
         [](Settings& t, const Settings& f) {
             t.bedtime_auto_hide_seconds = f.bedtime_auto_hide_seconds;
         }},
        {kBedtimeReshowId,
         [](Settings& t, const Settings& f) {
             t.bedtime_reshow_minutes = f.bedtime_reshow_minutes;
         }},
        {kBedtimeReshowUntilId,
         [](Settings& t, const Settings& f) {
             t.bedtime_reshow_until_hour = f.bedtime_reshow_until_hour;
         }},
        {kHotkeyListId,
         [](Settings& t, const Settings& f) { t.bedtime_hotkey = f.bedtime_hotkey; }},
        {kLanguageListId, [](Settings& t, const Settings& f) { t.language = f.language; }},
    };
    for (const Field& field : kFields) {
        Settings alone = default_settings();
        field.copy(alone, settings);
        if (!validate_settings(alone).ok()) return field.id;
    }
    return kNoControlId;
}

}  // namespace

SettingsFormReading read_settings_form(const SettingsForm& form) {
    Settings settings = default_settings();
    settings.break_enabled = form.break_enabled;
    const auto problem = [](int field, const std::string& text) {
        return SettingsFormReading{Error{text}, field};
    };

    // The boxes are read in the order the user sees them, so the message names the first
    // box from the top that needs fixing.
    const auto interval = read_integer_field(form.break_interval, MessageKey::FieldInterval);
    if (!interval) return problem(kBreakIntervalId, interval.error());
    settings.break_interval_minutes = *interval;
    const auto duration = read_integer_field(form.break_duration, MessageKey::FieldDuration);
    if (!duration) return problem(kBreakDurationId, duration.error());
    settings.break_duration_seconds = *duration;
    const auto break_fade = read_number_field(form.break_fade_in, MessageKey::FieldFade);
    if (!break_fade) return problem(kBreakFadeId, break_fade.error());
    settings.break_fade_in_seconds = *break_fade;
    auto windows = read_blackout_windows_field(form.blackout_windows);
    if (!windows) return problem(kBlackoutWindowsId, windows.error());
    settings.break_blackout_windows = std::move(windows).value();

    settings.bedtime_enabled = form.bedtime_enabled;
    auto bedtime = read_bedtime_field(form.bedtime_time);
    if (!bedtime) return problem(kBedtimeTimeId, bedtime.error());
    settings.bedtime_time = std::move(bedtime).value();
    const auto bedtime_fade = read_number_field(form.bedtime_fade, MessageKey::FieldFade);
    if (!bedtime_fade) return problem(kBedtimeFadeId, bedtime_fade.error());
    settings.bedtime_fade_seconds = *bedtime_fade;
    const auto auto_hide = read_integer_field(form.bedtime_auto_hide, MessageKey::FieldAutoHide);
    if (!auto_hide) return problem(kBedtimeAutoHideId, auto_hide.error());
    settings.bedtime_auto_hide_seconds = *auto_hide;
    const auto reshow = read_integer_field(form.bedtime_reshow, MessageKey::FieldReshow);
    if (!reshow) return problem(kBedtimeReshowId, reshow.error());
    settings.bedtime_reshow_minutes = *reshow;
    const auto until = read_integer_field(form.bedtime_reshow_until, MessageKey::FieldReshowUntil);
    if (!until) return problem(kBedtimeReshowUntilId, until.error());
    settings.bedtime_reshow_until_hour = *until;

    settings.bedtime_hotkey = hotkey_for_row(form.hotkey_choices, form.hotkey_row);
    settings.language = language_setting_for_row(form.language_row < 0 ? 0 : form.language_row);

    if (Status valid = validate_settings(settings); !valid) {
        return problem(field_breaking_a_rule(settings), valid.error());
    }
    return {std::move(settings), kNoControlId};
}

Result<Settings> settings_from_form(const SettingsForm& form) {
    return read_settings_form(form).settings;
}

SaveFollowUp save_follow_up(bool startup_switched, bool language_changed) {
    // A failed start-up switch keeps the window up so that the user sees which choice did
    // not take, unless the window has to be rebuilt anyway.
    if (startup_switched) return {.hide = true, .rebuild = language_changed};
    return {.hide = language_changed, .rebuild = language_changed};
}

}  // namespace hushwell
