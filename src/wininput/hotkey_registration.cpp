#include "wininput/hotkey_registration.h"

#include <algorithm>

#include "wininput/hotkey_text.h"

namespace hushwell {

void register_hotkey(HotkeyRegistration& registration, HotkeySystem& system, void* window,
                     std::string_view text) {
    registration.window = window;
    registration.text = std::string(text);
    registration.mode = HotkeyMode::None;
    registration.key_groups.clear();
    registration.previously_held = false;

    // An invalid text is reported where the settings are validated, not here.
    Result<Hotkey> hotkey = parse_hotkey(text);
    if (!hotkey) return;
    if (system.register_hotkey(window, hotkey->modifiers, hotkey->key)) {
        registration.mode = HotkeyMode::Registered;
        return;
    }
    registration.mode = HotkeyMode::Polling;
    registration.key_groups = std::move(hotkey->key_groups);
    // A combination already held when polling starts must be released before it counts.
    registration.previously_held = hotkey_held(registration.key_groups, system);
}

void unregister_hotkey(HotkeyRegistration& registration, HotkeySystem& system) {
    if (registration.mode == HotkeyMode::Registered && registration.window != nullptr) {
        system.unregister_hotkey(registration.window);
    }
    registration.key_groups.clear();
    registration.previously_held = false;
    registration.mode = HotkeyMode::None;
}

void update_hotkey(HotkeyRegistration& registration, HotkeySystem& system, void* window,
                   std::string_view text) {
    if (window == registration.window && text == registration.text) return;
    unregister_hotkey(registration, system);
    register_hotkey(registration, system, window, text);
}

bool hotkey_held(const std::vector<std::vector<std::uint32_t>>& key_groups,
                 HotkeySystem& system) {
    if (key_groups.empty()) return false;
    return std::all_of(key_groups.begin(), key_groups.end(), [&](const auto& group) {
        return std::any_of(group.begin(), group.end(),
                           [&](std::uint32_t key) { return system.key_down(key); });
    });
}

bool poll_hotkey_press(HotkeyRegistration& registration, HotkeySystem& system) {
    if (registration.mode != HotkeyMode::Polling) return false;
    const bool held = hotkey_held(registration.key_groups, system);
    const bool pressed = held && !registration.previously_held;
    registration.previously_held = held;
    return pressed;
}

}  // namespace hushwell
