#pragma once
// The bedtime screen's system-wide hotkey: registered for its window when the system allows,
// otherwise noticed by polling the keys' state on every tick of the screen.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hushwell {

// One id for every registration: only one bedtime screen exists at a time.
inline constexpr int kHotkeyId = 23533;

// What registration needs from the system; the Win32 layer supplies the real calls.
class HotkeySystem {
public:
    virtual ~HotkeySystem() = default;
    // RegisterHotKey(window, kHotkeyId, modifiers, key).
    virtual bool register_hotkey(void* window, std::uint32_t modifiers, std::uint32_t key) = 0;
    // UnregisterHotKey(window, kHotkeyId); failures do not matter.
    virtual void unregister_hotkey(void* window) = 0;
    // Whether the virtual key is down at this moment, whoever has the focus.
    virtual bool key_down(std::uint32_t virtual_key) = 0;
};

enum class HotkeyMode : std::uint8_t {
    None,        // the text did not parse: the hotkey cannot close the screen
    Registered,  // the window receives WM_HOTKEY
    Polling,     // the system refused; the key groups are polled
};

struct HotkeyRegistration {
    void* window = nullptr;
    std::string text;  // as configured, not canonicalised
    HotkeyMode mode = HotkeyMode::None;
    std::vector<std::vector<std::uint32_t>> key_groups;  // polling only
    bool previously_held = false;                         // polling only
};

void register_hotkey(HotkeyRegistration& registration, HotkeySystem& system, void* window,
                     std::string_view text);
void unregister_hotkey(HotkeyRegistration& registration, HotkeySystem& system);
// Re-registers only when the window or the text (byte for byte) changed.
void update_hotkey(HotkeyRegistration& registration, HotkeySystem& system, void* window,
                   std::string_view text);

// Every group has a key that is down; no groups, or an empty group, is never held.
bool hotkey_held(const std::vector<std::vector<std::uint32_t>>& key_groups,
                 HotkeySystem& system);
// Polling mode: true on the check at which the whole hotkey became held. Other modes: false.
bool poll_hotkey_press(HotkeyRegistration& registration, HotkeySystem& system);

}  // namespace hushwell
