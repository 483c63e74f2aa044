#pragma once
// The life of one bedtime screen apart from its window: following the configured hotkey and
// the interface language while it is up, noticing the hotkey, auto-hide, being switched
// off or stopped, and the fade-out that ends it.

#include <cstdint>
#include <functional>
#include <string>

#include "i18n/language.h"
#include "overlay/close_reason.h"
#include "overlay/screen_window.h"
#include "wininput/hotkey_registration.h"

namespace hushwell {

// Every 15th tick (about every 240 ms) the hotkey setting and the language are looked at.
inline constexpr std::uint32_t kBedtimeRefreshTicks = 15;

struct BedtimeSources {
    // The hotkey text configured now; none keeps the first one.
    std::function<std::string()> hotkey_source;
    // False when the screen must close because bedtime was switched off; none never closes.
    std::function<bool()> still_enabled;
};

class BedtimeScreen {
public:
    BedtimeScreen(double fade_in_seconds, std::uint32_t auto_hide_seconds, std::string hotkey_text,
                  BedtimeSources sources, HotkeySystem& hotkeys);
    BedtimeScreen(const BedtimeScreen&) = delete;
    BedtimeScreen& operator=(const BedtimeScreen&) = delete;
    ~BedtimeScreen();

    void register_hotkey(void* window);
    void unregister_hotkey();
    // WM_HOTKEY with this id; the next tick acts on it.
    void hotkey_message(int id);

    void tick(double elapsed, bool stop, ScreenWindow& window);
    void close(CloseReason reason, ScreenWindow& window);

    // "To continue, press Ctrl + Shift + Q" in the current language.
    std::string hint_text() const;
    const std::string& hotkey_text() const { return hotkey_text_; }
    const std::string& hotkey_display_text() const { return hotkey_display_text_; }
    const HotkeyRegistration& registration() const { return registration_; }
    double fade_in() const { return fade_in_; }
    std::uint8_t alpha() const { return alpha_; }
    bool closing() const { return closing_; }
    bool done() const { return done_; }
    CloseReason reason() const { return reason_; }

private:
    bool refresh_sources();
    void begin_closing(CloseReason reason, double elapsed, bool renew_layout,
                       ScreenWindow& window);
    void apply_alpha(std::uint8_t alpha, ScreenWindow& window);

    HotkeySystem& hotkeys_;
    BedtimeSources sources_;
    double fade_in_;
    double auto_hide_;
    std::string hotkey_text_;
    std::string hotkey_display_text_;
    HotkeyRegistration registration_;
    Language language_;
    std::uint8_t alpha_;
    std::uint32_t tick_count_ = 0;
    bool hotkey_pressed_ = false;
    bool closing_ = false;
    CloseReason pending_reason_ = CloseReason::Error;
    double closing_at_ = 0.0;
    std::uint8_t alpha_at_closing_ = 255;
    bool done_ = false;
    CloseReason reason_ = CloseReason::Error;
};

}  // namespace hushwell
