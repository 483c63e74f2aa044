#pragma once
// The screen calls the schedulers make, as types. The overlay's free functions have exactly
// these argument lists, so the tray can hand them over as they are; tests hand over fakes.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "overlay/close_reason.h"

namespace hushwell {

// Gives the hotkey text configured right now; asked again while a bedtime screen is up.
using HotkeySource = std::function<std::string()>;
// False when a bedtime screen must close because bedtime was switched off meanwhile.
using StillEnabledCheck = std::function<bool()>;
// Called right after the showing flag is set and right after it is cleared.
using ScreenChangeCallback = std::function<void()>;

using ShowBreakScreen = std::function<CloseReason(
    std::uint32_t duration_seconds, double fade_seconds, const std::atomic<bool>& stop_flag)>;

using ShowBedtimeScreen = std::function<CloseReason(
    double fade_seconds, std::uint32_t auto_hide_seconds, HotkeySource hotkey_source,
    const std::atomic<bool>& stop_flag, StillEnabledCheck still_enabled,
    std::atomic<bool>& showing_flag, ScreenChangeCallback change_callback)>;

using AcquireScreenSlot =
    std::function<bool(std::uint32_t limit_seconds, const std::atomic<bool>& stop_flag)>;
using ReleaseScreenSlot = std::function<void()>;

struct ScreenCalls {
    // Runs one break screen on the calling thread; the caller holds the screen slot.
    ShowBreakScreen show_break_screen;
    // Runs one bedtime screen on the calling thread; takes and gives back the slot itself.
    ShowBedtimeScreen show_bedtime_screen;
    AcquireScreenSlot acquire_screen_slot;
    ReleaseScreenSlot release_screen_slot;
};

// The one way a screen is shown: takes the slot within `limit_seconds`, sets
// `showing_flag` (when given) and calls `change_callback` (when set), runs `show`, clears the
// flag, calls the callback again and gives the slot back. Stopped when `stop_flag` was set
// before the screen could be shown, Error when the slot could not be had in time.
CloseReason show_in_screen_slot(const AcquireScreenSlot& acquire, const ReleaseScreenSlot& release,
                                std::uint32_t limit_seconds, const std::atomic<bool>& stop_flag,
                                std::atomic<bool>* showing_flag,
                                const ScreenChangeCallback& change_callback,
                                const std::function<CloseReason()>& show);

}  // namespace hushwell
