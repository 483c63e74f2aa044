#pragma once
// The plumbing every window of the program shares: its state lent through the creation
// parameter and kept in GWLP_USERDATA, a window procedure that keeps exceptions out of
// Windows, and a class registered once per process.

#include <windows.h>

#include <memory>

namespace hushwell::win32 {

// At WM_NCCREATE: keeps the creation parameter as the window's state and returns it.
template <typename State>
State* attach_window_state(HWND window, LPARAM create_lparam) noexcept {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(create_lparam);
    auto* state = static_cast<State*>(create->lpCreateParams);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    return state;
}

// The state attached at WM_NCCREATE; null before that and after detach_window_state.
template <typename State>
State* window_state(HWND window) noexcept {
    return reinterpret_cast<State*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window lets go of its state; the state's owner is not the window.
inline void detach_window_state(HWND window) noexcept {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

// At WM_NCCREATE, for a window that owns its state: the creation parameter points to the
// std::unique_ptr that holds the state, and the window takes it over. Whoever called
// CreateWindowExW keeps the state only when the window never got this far; once it did,
// WM_NCDESTROY comes even when creation fails later, and destroy_window_state frees it.
template <typename State>
State* adopt_window_state(HWND window, LPARAM create_lparam) noexcept {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(create_lparam);
    auto* owner = static_cast<std::unique_ptr<State>*>(create->lpCreateParams);
    State* state = owner->release();
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    return state;
}

// Detaches and deletes a state the window adopted; nothing when none is attached (any
// more), so that it may be called at WM_DESTROY and again at WM_NCDESTROY.
template <typename State>
void destroy_window_state(HWND window) noexcept {
    State* state = window_state<State>(window);
    if (state == nullptr) return;
    detach_window_state(window);
    delete state;
}

using MessageHandler = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// A window procedure made of a handler that may throw. An exception (out of memory while
// building a text) must not unwind through Windows' own frames: the message is answered
// with 0 and the program goes on.
template <MessageHandler Handler>
LRESULT CALLBACK guarded_window_procedure(HWND window, UINT message, WPARAM wparam,
                                          LPARAM lparam) noexcept {
    try {
        return Handler(window, message, wparam, lparam);
    } catch (...) {
        return 0;
    }
}

// What a window class differs in; the rest is the same for every window of the program.
struct WindowClassSpec {
    const wchar_t* name = nullptr;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HBRUSH background = nullptr;
    UINT style = 0;
};

// Registers the class unless this process registered it already (screens and dialogs are
// opened many times in one run). False only when the class does not exist afterwards.
bool register_window_class_once(const WindowClassSpec& spec) noexcept;

// The background brush of dialog-like windows.
inline HBRUSH button_face_brush() noexcept {
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
}

}  // namespace hushwell::win32
