#include "wininput/hotkey_text.h"

#include <array>
#include <optional>

#include "common/ascii.h"
#include "common/split.h"
#include "i18n/messages.h"
#include "i18n/unicode.h"

namespace hushwell {
namespace {

struct ModifierName {
    std::string_view name;  // upper case
    std::uint32_t flag;
};

constexpr auto kModifierNames = std::to_array<ModifierName>({
    {"CTRL", kModControl},
    {"CONTROL", kModControl},
    {"ALT", kModAlt},
    {"SHIFT", kModShift},
    {"WIN", kModWin},
});

// The fixed order in which the canonical text names the modifiers.
struct CanonicalModifier {
    std::uint32_t flag;
    std::string_view text;
};

constexpr auto kCanonicalModifiers = std::to_array<CanonicalModifier>({
    {kModControl, "Ctrl"},
    {kModAlt, "Alt"},
    {kModShift, "Shift"},
    {kModWin, "Win"},
});

struct NamedKey {
    std::string_view name;  // upper case, as accepted
    std::uint32_t code;
    std::string_view canonical;
};

constexpr auto kNamedKeys = std::to_array<NamedKey>({
    {"BACKSPACE", 0x08, "Backspace"},
    {"TAB", 0x09, "Tab"},
    {"ENTER", 0x0D, "Enter"},
    {"RETURN", 0x0D, "Enter"},
    {"PAUSE", 0x13, "Pause"},
    {"ESC", 0x1B, "Esc"},
    {"ESCAPE", 0x1B, "Esc"},
    {"SPACE", 0x20, "Space"},
    {"PAGEUP", 0x21, "PageUp"},
    {"PAGEDOWN", 0x22, "PageDown"},
    {"END", 0x23, "End"},
    {"HOME", 0x24, "Home"},
    {"LEFT", 0x25, "Left"},
    {"UP", 0x26, "Up"},
    {"RIGHT", 0x27, "Right"},
    {"DOWN", 0x28, "Down"},
    {"PRINTSCREEN", 0x2C, "PrintScreen"},
    {"INS", 0x2D, "Insert"},
    {"INSERT", 0x2D, "Insert"},
    {"DEL", 0x2E, "Delete"},
    {"DELETE", 0x2E, "Delete"},
});

constexpr std::uint32_t kVkF1 = 0x70;
constexpr std::uint32_t kLastFunctionKey = 24;

std::optional<std::uint32_t> modifier_flag(std::string_view part) {
    for (const ModifierName& modifier : kModifierNames) {
        if (modifier.name == part) return modifier.flag;
    }
    return std::nullopt;
}

std::vector<std::uint32_t> modifier_group(std::uint32_t flag) {
    switch (flag) {
        case kModControl: return {kVkControl};
        case kModAlt: return {kVkMenu};
        case kModShift: return {kVkShift};
        default: return {kVkLeftWin, kVkRightWin};
    }
}

// Letters and digits are their own virtual-key codes.
bool is_letter_or_digit(char c) {
    return is_ascii_upper(c) || is_ascii_digit(c);
}

std::optional<std::uint32_t> key_code(std::string_view part) {
    if (part.size() == 1 && is_letter_or_digit(part[0])) {
        return static_cast<std::uint32_t>(part[0]);
    }
    if (part.size() > 1 && part[0] == 'F' && all_ascii_digits(part.substr(1))) {
        // Leading zeros are allowed (F01); a value too large for any key is simply not one,
        // so stop counting once it is past the last F-key instead of overflowing.
        std::uint32_t number = 0;
        for (const char c : part.substr(1)) {
            number = number * 10 + static_cast<std::uint32_t>(c - '0');
            if (number > kLastFunctionKey) return std::nullopt;
        }
        if (number >= 1) return kVkF1 - 1 + number;
        return std::nullopt;
    }
    for (const NamedKey& key : kNamedKeys) {
        if (key.name == part) return key.code;
    }
    return std::nullopt;
}

std::optional<std::string> canonical_key_name(std::uint32_t code) {
    if (code < 0x80 && is_letter_or_digit(static_cast<char>(code))) {
        return std::string(1, static_cast<char>(code));
    }
    if (code >= kVkF1 && code < kVkF1 + kLastFunctionKey) {
        std::string name = "F";
        name.append(std::to_string(code - kVkF1 + 1));
        return name;
    }
    for (const NamedKey& key : kNamedKeys) {
        if (key.code == code) return std::string(key.canonical);
    }
    return std::nullopt;
}

// The display name of a part the parser knows (a modifier or a named key, any case), in
// its canonical spelling: "control" shows as "Ctrl", "return" as "Enter".
std::optional<std::string_view> known_display_name(std::string_view part) {
    for (const ModifierName& modifier : kModifierNames) {
        if (!equal_ignoring_ascii_case(modifier.name, part)) continue;
        for (const CanonicalModifier& canonical : kCanonicalModifiers) {
            if (canonical.flag == modifier.flag) return canonical.text;
        }
    }
    for (const NamedKey& key : kNamedKeys) {
        if (equal_ignoring_ascii_case(key.name, part)) return key.canonical;
    }
    return std::nullopt;
}

Error message(MessageKey key) { return Error{format_message(key)}; }

}  // namespace

Result<Hotkey> parse_hotkey(std::string_view text) {
    const std::string upper = to_upper_full(trim_white_space(text));
    if (upper.empty()) return message(MessageKey::HotkeyEmpty);

    std::vector<std::string_view> parts = split(upper, '+');
    for (std::string_view& part : parts) {
        part = trim_white_space(part);
        if (part.empty()) return message(MessageKey::HotkeyFormat);
    }

    Hotkey hotkey;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::optional<std::uint32_t> flag = modifier_flag(parts[i]);
        if (!flag) {
            return Error{format_message(MessageKey::HotkeyUnknownModifier, {{"part", quoted_excerpt(parts[i])}})};
        }
        if ((hotkey.modifiers & *flag) != 0) continue;
        hotkey.modifiers |= *flag;
        hotkey.key_groups.push_back(modifier_group(*flag));
    }

    const std::optional<std::uint32_t> key = key_code(parts.back());
    if (!key) return Error{format_message(MessageKey::HotkeyUnknownKey, {{"key", quoted_excerpt(parts.back())}})};
    if (hotkey.key_groups.empty()) return message(MessageKey::HotkeyNoModifier);

    hotkey.key = *key;
    hotkey.key_groups.push_back({*key});
    return hotkey;
}

Result<std::string> canonical_hotkey_text(std::string_view text) {
    Result<Hotkey> hotkey = parse_hotkey(text);
    if (!hotkey) return Error{hotkey.error()};

    const std::optional<std::string> key_name = canonical_key_name(hotkey->key);
    if (!key_name) {
        return Error{
            format_message(MessageKey::HotkeyUnknownKey, {{"key", quoted_excerpt(trim_white_space(text))}})};
    }
    std::string out;
    for (const CanonicalModifier& modifier : kCanonicalModifiers) {
        if ((hotkey->modifiers & modifier.flag) == 0) continue;
        out.append(modifier.text);
        out.push_back('+');
    }
    out.append(*key_name);
    return out;
}

std::string display_hotkey_text(std::string_view text) {
    std::string lower = to_lower_full(text);
    std::erase(lower, ' ');

    std::string out;
    for (const std::string_view part : split(lower, '+')) {
        if (part.empty()) continue;
        if (!out.empty()) out.append(" + ");
        if (const auto known = known_display_name(part)) {
            out.append(*known);
            continue;
        }
        std::size_t first_end = 0;
        decode_utf8(part, first_end);
        out.append(to_upper_full(part.substr(0, first_end)));
        out.append(part.substr(first_end));
    }
    return out.empty() ? std::string("—") : out;
}

}  // namespace hushwell
