// hushwell_input_witness: another program on the desktop that wants the user's input, for
// the tests that check what a break blocks. It holds the global hotkey Ctrl+Shift+K and a
// low-level mouse hook (installed before any hook of the program under test, so that hook
// is asked first), and prints one line for each press and click that reaches it:
//   ready | hotkey | click left | click right | click middle
// It ends by itself after the given number of seconds (default 300).

#include <windows.h>

#include <cstdlib>
#include <string_view>

namespace {

constexpr int kHotkeyId = 1;
constexpr UINT_PTR kLifetimeTimer = 1;

// WriteFile rather than stdio, so that each line reaches a redirected output at once.
void print_line(std::string_view line) {
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD written = 0;
    ::WriteFile(output, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    ::WriteFile(output, "\n", 1, &written, nullptr);
    ::FlushFileBuffers(output);
}

LRESULT CALLBACK watch_mouse(int code, WPARAM wparam, LPARAM lparam) noexcept {
    if (code == HC_ACTION) {
        switch (wparam) {
            case WM_LBUTTONDOWN:
                print_line("click left");
                break;
            case WM_RBUTTONDOWN:
                print_line("click right");
                break;
            case WM_MBUTTONDOWN:
                print_line("click middle");
                break;
            default:
                break;
        }
    }
    return ::CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const UINT seconds = argc > 1 ? static_cast<UINT>(std::wcstoul(argv[1], nullptr, 10)) : 300;
    MSG message{};
    ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    if (!::RegisterHotKey(nullptr, kHotkeyId, MOD_CONTROL | MOD_SHIFT | MOD_NOREPEAT, 'K')) {
        print_line("error hotkey");
        return 1;
    }
    const HHOOK hook =
        ::SetWindowsHookExW(WH_MOUSE_LL, watch_mouse, ::GetModuleHandleW(nullptr), 0);
    if (hook == nullptr) {
        print_line("error hook");
        return 1;
    }
    ::SetTimer(nullptr, kLifetimeTimer, seconds * 1000, nullptr);
    print_line("ready");
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_HOTKEY && message.wParam == kHotkeyId) print_line("hotkey");
        if (message.message == WM_TIMER) break;
        ::DispatchMessageW(&message);
    }
    ::UnhookWindowsHookEx(hook);
    ::UnregisterHotKey(nullptr, kHotkeyId);
    return 0;
}
