#include "wininput/hotkey_registration_win32.h"

#include <windows.h>

namespace hushwell::win32 {
namespace {

class Win32HotkeySystem final : public HotkeySystem {
public:
    bool register_hotkey(void* window, std::uint32_t modifiers, std::uint32_t key) override {
        return ::RegisterHotKey(static_cast<HWND>(window), kHotkeyId, modifiers, key) != FALSE;
    }
    void unregister_hotkey(void* window) override {
        ::UnregisterHotKey(static_cast<HWND>(window), kHotkeyId);
    }
    bool key_down(std::uint32_t virtual_key) override {
        // The most significant bit: down now. The low bit (pressed since the last call) is
        // shared with other programs and says nothing reliable.
        return (::GetAsyncKeyState(static_cast<int>(virtual_key)) & 0x8000) != 0;
    }
};

Win32HotkeySystem hotkey_system;

}  // namespace

HotkeySystem& win32_hotkey_system() { return hotkey_system; }

}  // namespace hushwell::win32
