#include "config/settings_reader.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "config/clock_time.h"
#include "config/json_reader.h"
#include "i18n/language.h"
#include "i18n/messages.h"
#include "wininput/hotkey_text.h"

namespace hushwell {
namespace {

// The record's fields in declared order: the order in which values are checked.
using Field = SettingsField;

constexpr std::array<std::string_view, kSettingsFieldCount> kFieldNames{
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

std::optional<Field> field_named(std::string_view name) {
    for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
        if (kFieldNames[i] == name) return static_cast<Field>(i);
    }
    return std::nullopt;
}

// The last value given for one key, reduced to what its check needs.
struct Captured {
    enum class Kind : std::uint8_t { Absent, Null, Boolean, Number, String, Array, Object };

    Captured() = default;
    explicit Captured(Kind k) : kind(k) {}

    Kind kind = Kind::Absent;
    bool boolean = false;
    JsonNumber number;
    std::string text;
};

// The windows array is judged element by element as it is read, so that a huge array
// costs no memory: only the first faulty element's message and enough valid windows to
// trip the count limit are kept.
struct WindowsCapture {
    std::vector<std::string> windows;
    std::optional<std::string> error;
};

class SettingsHandler final : public JsonHandler {
public:
    bool top_is_object() const { return top_kind_ == Captured::Kind::Object; }
    bool saw_unknown_key() const { return saw_unknown_key_; }
    const Captured& captured(Field field) const { return captured_[index(field)]; }
    const WindowsCapture& windows() const { return windows_; }

    void begin_object() override { open(Captured::Kind::Object); }
    void begin_array() override { open(Captured::Kind::Array); }
    void end_object() override { close(); }
    void end_array() override { close(); }

    void key(std::string_view name) override {
        if (depth_ != 1 || !top_is_object()) return;
        current_ = field_named(name);
        if (!current_) saw_unknown_key_ = true;
    }

    void null() override { scalar(Captured{Captured::Kind::Null}); }
    void boolean(bool value) override {
        Captured c{Captured::Kind::Boolean};
        c.boolean = value;
        scalar(std::move(c));
    }
    void number(const JsonNumber& value) override {
        Captured c{Captured::Kind::Number};
        c.number = value;
        scalar(std::move(c));
    }
    void string(std::string_view value) override {
        if (in_windows_ && depth_ == 2) {
            window_element(&value);
            return;
        }
        if (!at_member_value()) {
            if (depth_ == 0) top_kind_ = Captured::Kind::String;
            return;
        }
        Captured c{Captured::Kind::String};
        c.text = value;
        store(std::move(c));
    }

private:
    static std::size_t index(Field field) { return static_cast<std::size_t>(field); }

    bool at_member_value() const { return depth_ == 1 && top_is_object() && current_; }

    void open(Captured::Kind kind) {
        if (depth_ == 0) {
            top_kind_ = kind;
        } else if (in_windows_ && depth_ == 2) {
            window_element(nullptr);
        } else if (at_member_value()) {
            store(Captured{kind});
            if (kind == Captured::Kind::Array && *current_ == Field::BreakBlackoutWindows) {
                windows_ = WindowsCapture{};
                in_windows_ = true;
            }
        }
        ++depth_;
    }

    void close() {
        --depth_;
        if (depth_ == 1) in_windows_ = false;
    }

    void scalar(Captured value) {
        if (in_windows_ && depth_ == 2) {
            window_element(nullptr);
        } else if (at_member_value()) {
            store(std::move(value));
        } else if (depth_ == 0) {
            top_kind_ = value.kind;
        }
    }

    void store(Captured value) { captured_[index(*current_)] = std::move(value); }

    // `text` is null for an element that is not a string.
    void window_element(const std::string_view* text) {
        if (windows_.error) return;
        if (text == nullptr) {
            windows_.error = format_message(MessageKey::ParamWindowsNotList);
            return;
        }
        const Result<BlackoutWindow> window = parse_blackout_window(*text);
        if (!window) {
            windows_.error =
                format_message(MessageKey::ParamWindowsInvalid, {{"err", window.error()}});
            return;
        }
        if (windows_.windows.size() <= kMaxBlackoutWindows) {
            windows_.windows.push_back(format_blackout_window(*window));
        }
    }

    std::size_t depth_ = 0;
    Captured::Kind top_kind_ = Captured::Kind::Absent;
    std::optional<Field> current_;
    bool saw_unknown_key_ = false;
    bool in_windows_ = false;
    std::array<Captured, kFieldNames.size()> captured_;
    WindowsCapture windows_;
};

std::string_view name_of(Field field) { return kFieldNames[static_cast<std::size_t>(field)]; }

Status read_flag(const Captured& value, Field field, bool& out) {
    if (value.kind != Captured::Kind::Boolean) {
        return Error{format_message(MessageKey::ParamNotBool, {{"key", name_of(field)}})};
    }
    out = value.boolean;
    return success();
}

Status read_count(const Captured& value, Field field, const FieldLimits& limits,
                  std::uint32_t& out) {
    if (value.kind == Captured::Kind::Number && value.number.kind == JsonNumber::Kind::Integer &&
        value.number.integer >= limits.min && value.number.integer <= limits.max) {
        out = static_cast<std::uint32_t>(value.number.integer);
        return success();
    }
    const std::string low = std::to_string(limits.min);
    const std::string high = std::to_string(limits.max);
    return Error{format_message(MessageKey::ParamNotInteger,
                                {{"key", name_of(field)}, {"min", low}, {"max", high}})};
}

Status read_seconds(const Captured& value, Field field, const FieldLimits& limits, double& out) {
    if (value.kind == Captured::Kind::Number) {
        double seconds = value.number.floating;
        if (value.number.kind == JsonNumber::Kind::Integer) {
            seconds = static_cast<double>(value.number.integer);
        } else if (value.number.kind == JsonNumber::Kind::NegativeInteger) {
            seconds = static_cast<double>(value.number.negative_integer);
        }
        if (seconds >= limits.min && seconds <= limits.max) {
            // -0 compares equal to 0; store the plain zero so that it is written as 0.0.
            out = seconds == 0.0 ? 0.0 : seconds;
            return success();
        }
    }
    const std::string low = std::to_string(limits.min);
    const std::string high = std::to_string(limits.max);
    return Error{format_message(MessageKey::ParamNotNumber,
                                {{"key", name_of(field)}, {"min", low}, {"max", high}})};
}

Status read_windows(const Captured& value, const WindowsCapture& windows,
                    std::vector<std::string>& out) {
    if (value.kind != Captured::Kind::Array) {
        return Error{format_message(MessageKey::ParamWindowsNotList)};
    }
    if (windows.error) return Error{*windows.error};
    out = windows.windows;
    return success();
}

Status read_bedtime(const Captured& value, std::string& out) {
    if (value.kind != Captured::Kind::String) {
        return Error{format_message(MessageKey::ParamBedtimeNotText)};
    }
    const Result<ClockTime> time = parse_clock_time(value.text);
    if (!time) return Error{format_message(MessageKey::ParamBedtimeInvalid, {{"err", time.error()}})};
    out = format_clock_time(*time);
    return success();
}

Status read_hotkey(const Captured& value, std::string& out) {
    if (value.kind != Captured::Kind::String) {
        return Error{format_message(MessageKey::ParamHotkeyNotText)};
    }
    Result<std::string> canonical = canonical_hotkey_text(value.text);
    if (!canonical) return Error{canonical.error()};
    out = std::move(*canonical);
    return success();
}

Status read_language(const Captured& value, std::string& out) {
    if (value.kind != Captured::Kind::String) {
        return Error{format_message(MessageKey::ParamLanguageNotText)};
    }
    std::optional<std::string> canonical = normalize_language_setting(value.text);
    if (!canonical) {
        return Error{format_message(MessageKey::LanguageUnknown, {{"value", quoted_excerpt(value.text)}})};
    }
    out = std::move(*canonical);
    return success();
}

Status read_field(const SettingsHandler& handler, Field field, Settings& s) {
    const Captured& v = handler.captured(field);
    switch (field) {
        case Field::BreakEnabled: return read_flag(v, field, s.break_enabled);
        case Field::BreakIntervalMinutes:
            return read_count(v, field, field_limits(Field::BreakIntervalMinutes),
                              s.break_interval_minutes);
        case Field::BreakDurationSeconds:
            return read_count(v, field, field_limits(Field::BreakDurationSeconds),
                              s.break_duration_seconds);
        case Field::BreakFadeInSeconds:
            return read_seconds(v, field, field_limits(Field::BreakFadeInSeconds),
                                s.break_fade_in_seconds);
        case Field::BreakBlackoutWindows:
            return read_windows(v, handler.windows(), s.break_blackout_windows);
        case Field::BedtimeEnabled: return read_flag(v, field, s.bedtime_enabled);
        case Field::BedtimeTime: return read_bedtime(v, s.bedtime_time);
        case Field::BedtimeFadeSeconds:
            return read_seconds(v, field, field_limits(Field::BedtimeFadeSeconds),
                                s.bedtime_fade_seconds);
        case Field::BedtimeAutoHideSeconds:
            return read_count(v, field, field_limits(Field::BedtimeAutoHideSeconds),
                              s.bedtime_auto_hide_seconds);
        case Field::BedtimeReshowMinutes:
            return read_count(v, field, field_limits(Field::BedtimeReshowMinutes),
                              s.bedtime_reshow_minutes);
        case Field::BedtimeReshowUntilHour:
            return read_count(v, field, field_limits(Field::BedtimeReshowUntilHour),
                              s.bedtime_reshow_until_hour);
        case Field::BedtimeHotkey: return read_hotkey(v, s.bedtime_hotkey);
        case Field::Language: return read_language(v, s.language);
    }
    return success();
}

}  // namespace

Result<Settings> read_settings_text(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

    SettingsHandler handler;
    if (const std::optional<JsonFault> fault = read_json(bytes, handler)) {
        const std::string description = json_fault_text(*fault);
        return Error{format_message(MessageKey::ConfigInvalid, {{"e", description}})};
    }
    if (!handler.top_is_object()) return Error{format_message(MessageKey::ConfigNotObject)};
    if (handler.saw_unknown_key()) return Error{format_message(MessageKey::ConfigUnknownKeys)};

    Settings settings = default_settings();
    for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
        const Field field = static_cast<Field>(i);
        if (handler.captured(field).kind == Captured::Kind::Absent) continue;
        if (Status status = read_field(handler, field, settings); !status) {
            return Error{status.error()};
        }
    }
    if (Status status = validate_settings(settings); !status) return Error{status.error()};
    return settings;
}

}  // namespace hushwell
