#pragma once
// The text form of the bedtime hotkey ("Ctrl+Shift+Q"): parsing it into what
// RegisterHotKey and the polling fallback need, its canonical form for the settings file,
// and the form shown to the user ("Ctrl + Shift + Q").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace hushwell {

// The RegisterHotKey modifier flags, repeated here so that portable code can use them.
inline constexpr std::uint32_t kModAlt = 0x0001;       // MOD_ALT
inline constexpr std::uint32_t kModControl = 0x0002;   // MOD_CONTROL
inline constexpr std::uint32_t kModShift = 0x0004;     // MOD_SHIFT
inline constexpr std::uint32_t kModWin = 0x0008;       // MOD_WIN
inline constexpr std::uint32_t kModNoRepeat = 0x4000;  // MOD_NOREPEAT

// Virtual-key codes of the modifier keys, for polling with GetAsyncKeyState.
inline constexpr std::uint32_t kVkShift = 0x10;    // VK_SHIFT
inline constexpr std::uint32_t kVkControl = 0x11;  // VK_CONTROL
inline constexpr std::uint32_t kVkMenu = 0x12;     // VK_MENU (Alt)
inline constexpr std::uint32_t kVkLeftWin = 0x5B;  // VK_LWIN
inline constexpr std::uint32_t kVkRightWin = 0x5C; // VK_RWIN

struct Hotkey {
    // MOD_NOREPEAT always, plus one flag per modifier named.
    std::uint32_t modifiers = kModNoRepeat;
    // Virtual-key code of the key.
    std::uint32_t key = 0;
    // One group per distinct modifier in the order first named, then {key}. A group is
    // held when any of its keys is down; the hotkey is held when every group is held.
    std::vector<std::vector<std::uint32_t>> key_groups;

    bool operator==(const Hotkey&) const = default;
};

// The hotkey, or the message for the first fault in the text (current language).
Result<Hotkey> parse_hotkey(std::string_view text);

// "Ctrl+Alt+Shift+Win+Key" order, whatever the order in the text; or parse_hotkey's
// message unchanged.
Result<std::string> canonical_hotkey_text(std::string_view text);

// Any text gets a display form; nothing is validated. An empty text shows as "—".
std::string display_hotkey_text(std::string_view text);

}  // namespace hushwell
