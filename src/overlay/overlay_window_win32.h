#pragma once
// The screen's full-screen window: its class, placement and message loop on the calling
// thread, and its window procedure, which hands every tick to the screen's logic.

#include "overlay/close_reason.h"
#include "overlay/overlay_layout.h"
#include "overlay/overlay_request_win32.h"

namespace hushwell::win32 {

inline constexpr wchar_t kOverlayClassName[] = L"HushwellOverlay";
inline constexpr UINT_PTR kOverlayTimerId = 1;
inline constexpr UINT kOverlayTickMilliseconds = 16;

// The virtual screen and the primary screen, as the system reports them now.
ScreenGeometry read_screen_geometry();

// Creates the window for `request`'s screen, runs its messages until it is gone and returns
// the screen's reason; Error when no window could be made. Whatever the screen held for its
// window (a break's input block, a bedtime hotkey) is given back when this returns.
CloseReason run_overlay(OverlayRequest& request);

}  // namespace hushwell::win32
