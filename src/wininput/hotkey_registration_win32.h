#pragma once
// The real RegisterHotKey, UnregisterHotKey and GetAsyncKeyState behind HotkeySystem.

#include "wininput/hotkey_registration.h"

namespace hushwell::win32 {

// Stateless; shared by every bedtime screen.
HotkeySystem& win32_hotkey_system();

}  // namespace hushwell::win32
