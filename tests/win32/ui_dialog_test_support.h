#pragma once
// Helpers for driving the dialog windows from a test on the thread that owns them: a
// watcher that answers the message box a call opens, and a window that collects what the
// dialogs post to the tray.

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "win32/text_win32.h"

namespace hushwell::testing_support {

// Wine makes top-level windows only with a display; tests/e2e/test_dialogs.py runs these
// tests again on the end-to-end tests' virtual desktop.
inline bool windows_can_be_made() {
    const HWND probe = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                         ::GetModuleHandleW(nullptr), nullptr);
    if (probe == nullptr) return false;
    ::DestroyWindow(probe);
    return true;
}

// Waits on its own thread for a message box of this process, notes its caption and text,
// then presses its OK button. The test's thread is inside MessageBoxW meanwhile, whose own
// loop answers the cross-thread text requests.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer() : worker_([this] { run(); }) {}
    ~MessageBoxAnswerer() { finish(); }

    // After the call that would have opened the box has returned: stops watching; true
    // when a box was seen.
    bool finish() {
        stop_ = true;
        return wait();
    }
    // While the box is opened on another thread: waits until it was seen and answered, or
    // ten seconds passed.
    bool wait() {
        if (worker_.joinable()) worker_.join();
        return seen_;
    }
    const std::string& caption() const { return caption_; }
    const std::string& text() const { return text_; }
    HWND owner() const { return owner_; }

private:
    void run() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            HWND box = nullptr;
            while ((box = ::FindWindowExW(nullptr, box, L"#32770", nullptr)) != nullptr) {
                DWORD process = 0;
                ::GetWindowThreadProcessId(box, &process);
                if (process == ::GetCurrentProcessId() && ::IsWindowVisible(box)) break;
            }
            if (box != nullptr) {
                caption_ = text_of(box);
                text_ = text_of(::GetDlgItem(box, 0xFFFF));
                owner_ = ::GetWindow(box, GW_OWNER);
                seen_ = true;
                ::PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            if (stop_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    static std::string text_of(HWND window) {
        wchar_t buffer[1024] = {};
        ::GetWindowTextW(window, buffer, 1024);
        return win32::from_wide(buffer);
    }

    std::atomic<bool> stop_{false};
    bool seen_ = false;
    std::string caption_;
    std::string text_;
    HWND owner_ = nullptr;
    std::thread worker_;
};

// A message-only window standing in for the tray window. It notes every application
// message that reaches it, whether taken from the queue by `take` or dispatched by a
// nested loop (a message box's) in between, as the tray window's procedure would see it.
class PostedMessages {
public:
    PostedMessages() {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = procedure;
        window_class.hInstance = ::GetModuleHandleW(nullptr);
        window_class.lpszClassName = L"HushwellTestTray";
        ::RegisterClassW(&window_class);
        window_ = ::CreateWindowExW(0, L"HushwellTestTray", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                    nullptr, window_class.hInstance, nullptr);
        ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~PostedMessages() { ::DestroyWindow(window_); }
    HWND window() const { return window_; }
    // Called on the receiving thread for each application message, as it arrives.
    void on_message(std::function<void(UINT)> handler) { handler_ = std::move(handler); }

    std::vector<UINT> take() {
        MSG message{};
        while (::PeekMessageW(&message, window_, WM_APP, 0xBFFF, PM_REMOVE)) {
            ::DispatchMessageW(&message);
        }
        std::vector<UINT> taken;
        taken.swap(seen_);
        return taken;
    }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam,
                                      LPARAM lparam) noexcept {
        auto* self = reinterpret_cast<PostedMessages*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self != nullptr && message >= WM_APP && message <= 0xBFFF) {
            self->seen_.push_back(message);
            if (self->handler_) self->handler_(message);
            return 0;
        }
        return ::DefWindowProcW(window, message, wparam, lparam);
    }

    HWND window_ = nullptr;
    std::vector<UINT> seen_;
    std::function<void(UINT)> handler_;
};

}  // namespace hushwell::testing_support
