#pragma once
// The two screens as the rest of the program calls them. Each runs its window on the
// calling thread and returns when the screen is gone.

#include <atomic>
#include <cstdint>

#include "overlay/break_screen.h"
#include "overlay/close_reason.h"
#include "scheduler/screen_interface.h"

namespace hushwell::win32 {

// The caller holds the screen slot. Blocks input until the countdown ends (where the system
// allows it) and fades in over at most half the break.
CloseReason show_break_screen(std::uint32_t duration_seconds, double fade_seconds,
                              const std::atomic<bool>& stop_flag);
// The same with the given input block, watchdog and foreground hand-back.
CloseReason show_break_screen(std::uint32_t duration_seconds, double fade_seconds,
                              const std::atomic<bool>& stop_flag, BreakSystem& system);

// Takes the screen slot itself (up to 600 s) and gives it back; `showing_flag` is set while
// the screen is up, and `change_callback` is called after each change of it.
CloseReason show_bedtime_screen(double fade_seconds, std::uint32_t auto_hide_seconds,
                                HotkeySource hotkey_source, const std::atomic<bool>& stop_flag,
                                StillEnabledCheck still_enabled, std::atomic<bool>& showing_flag,
                                ScreenChangeCallback change_callback);

// The real screens and the process-wide screen slot.
ScreenCalls win32_screen_calls();

}  // namespace hushwell::win32
