#include "overlay/overlay_window_win32.h"

#include <algorithm>

#include "overlay/overlay_paint_win32.h"

namespace hushwell {
namespace {

// The screen's logic asks its window for these.
class Win32ScreenWindow final : public ScreenWindow {
public:
    explicit Win32ScreenWindow(OverlayRequest& request) noexcept : request_(request) {}

    void set_alpha(std::uint8_t alpha) override {
        ::SetLayeredWindowAttributes(request_.window, 0, alpha, LWA_ALPHA);
    }
    void keep_topmost() override {
        ::SetWindowPos(request_.window, HWND_TOPMOST, 0, 0, 0, 0,
                       SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    }
    void invalidate() override { ::InvalidateRect(request_.window, nullptr, FALSE); }
    void invalidate_bar(std::int32_t first, std::int32_t end) override {
        const RECT& bar = request_.bar_area;
        if (::IsRectEmpty(&bar)) {
            ::InvalidateRect(request_.window, nullptr, FALSE);
            return;
        }
        const PixelRect columns = bar_columns(
            {bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top}, first, end);
        if (columns.width <= 0) return;
        const RECT area{columns.left, columns.top, columns.left + columns.width,
                        columns.top + columns.height};
        ::InvalidateRect(request_.window, &area, FALSE);
    }
    void redo_layout() override { renew_fonts(request_); }
    void destroy() override {
        const HWND window = request_.window;
        ::KillTimer(window, kOverlayTimerId);
        ::DestroyWindow(window);
    }

private:
    OverlayRequest& request_;
};

OverlayRequest* request_of(HWND window) {
    return reinterpret_cast<OverlayRequest*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool is_break(const OverlayRequest& request) { return request.kind == OverlayKind::Break; }

void tick(OverlayRequest& request) {
    Win32ScreenWindow window(request);
    const bool stop = request.stop != nullptr && request.stop->load();
    const double elapsed = request.elapsed_seconds();
    if (is_break(request)) {
        request.break_screen->tick(elapsed, stop, window);
    } else {
        request.bedtime_screen->tick(elapsed, stop, window);
    }
}

void close_screen(OverlayRequest& request, CloseReason reason) {
    Win32ScreenWindow window(request);
    if (is_break(request)) {
        request.break_screen->close(reason, window);
    } else {
        request.bedtime_screen->close(reason, window);
    }
}

// Client sizes are used as at least 1 by 1, also for a window squeezed to nothing.
std::int32_t client_side(std::int32_t length) { return std::max(length, 1); }

void place(const OverlayRequest& request, UINT flags) {
    const ScreenGeometry& g = request.geometry;
    ::SetWindowPos(request.window, HWND_TOPMOST, g.x, g.y, g.width, g.height, flags);
}

void display_changed(OverlayRequest& request) {
    request.geometry = read_screen_geometry();
    if (is_break(request)) {
        const ScreenGeometry& g = request.geometry;
        request.break_screen->set_bar_width(break_spacing(g.cx, g.cy).bar_width);
    }
    Win32ScreenWindow(request).redo_layout();
    request.back_buffer.width = 0;
    request.back_buffer.height = 0;
    place(request, SWP_NOACTIVATE);
    ::InvalidateRect(request.window, nullptr, FALSE);
}

void print_client(OverlayRequest& request, HWND window, HDC dc) {
    RECT client{0, 0, 0, 0};
    ::GetClientRect(window, &client);
    paint_screen(request, dc, client_side(client.right - client.left),
                 client_side(client.bottom - client.top));
}

bool refused_system_command(WPARAM command) {
    switch (command & 0xFFF0) {
        case SC_SIZE:
        case SC_MOVE:
        case SC_MINIMIZE:
        case SC_MAXIMIZE:
        case SC_CLOSE:
        case SC_KEYMENU:
            return true;
        default:
            return false;
    }
}

LRESULT handle_message(OverlayRequest& request, HWND window, UINT message, WPARAM wparam,
                       LPARAM lparam) {
    const bool breaking = is_break(request);
    switch (message) {
        case WM_DESTROY:
            ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            request.window = nullptr;
            if (request.quit_on_destroy) ::PostQuitMessage(0);
            return 0;
        case WM_CLOSE:
            // Alt+F4 and the taskbar cannot close a screen.
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_MOUSEACTIVATE:
            return breaking ? MA_ACTIVATE : MA_NOACTIVATE;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            if (breaking) return 0;
            break;
        case WM_SYSCOMMAND:
            if (breaking && refused_system_command(wparam)) return 0;
            break;
        case WM_HOTKEY:
            if (!breaking) request.bedtime_screen->hotkey_message(static_cast<int>(wparam));
            return 0;
        case WM_TIMER:
            if (wparam == kOverlayTimerId) tick(request);
            return 0;
        case WM_PAINT:
            paint_window(request, window);
            return 0;
        case WM_PRINTCLIENT:
            print_client(request, window, reinterpret_cast<HDC>(wparam));
            return 0;
        case WM_SIZE: {
            const std::int32_t width = client_side(LOWORD(lparam));
            const std::int32_t height = client_side(HIWORD(lparam));
            if (width != request.back_buffer.width || height != request.back_buffer.height) {
                request.back_buffer.width = 0;
                request.back_buffer.height = 0;
            }
            ::InvalidateRect(window, nullptr, FALSE);
            return 0;
        }
        case WM_DISPLAYCHANGE:
            display_changed(request);
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK overlay_procedure(HWND window, UINT message, WPARAM wparam,
                                   LPARAM lparam) noexcept {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* request = static_cast<OverlayRequest*>(create->lpCreateParams);
        request->window = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(request));
        return ::DefWindowProcW(window, message, wparam, lparam);
    }
    OverlayRequest* request = request_of(window);
    if (request == nullptr) return ::DefWindowProcW(window, message, wparam, lparam);
    return handle_message(*request, window, message, wparam, lparam);
}

void register_overlay_class() {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = overlay_procedure;
    window_class.hInstance = ::GetModuleHandleW(nullptr);
    window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kOverlayClassName;
    // Fails harmlessly when an earlier screen of this process registered it already.
    ::RegisterClassW(&window_class);
}

bool screen_done(const OverlayRequest& request) {
    return is_break(request) ? request.break_screen->done() : request.bedtime_screen->done();
}

void run_message_loop(OverlayRequest& request, HWND window) {
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    // The loop can end while the screen is up: a WM_QUIT posted to this thread, or a
    // WM_DESTROY sent from outside, which leaves the window alive but unanswered. Either way
    // the screen cannot go on without its loop, so it closes as if stopped, and its window
    // goes with it: a topmost window nobody paints would cover the screen until the thread
    // ends.
    request.quit_on_destroy = false;
    if (!screen_done(request)) {
        request.window = ::IsWindow(window) ? window : nullptr;
        close_screen(request, CloseReason::Stopped);
    }
    if (::IsWindow(window)) ::DestroyWindow(window);
    request.window = nullptr;
}

}  // namespace

ScreenGeometry read_screen_geometry() {
    return screen_geometry(::GetSystemMetrics(SM_XVIRTUALSCREEN),
                           ::GetSystemMetrics(SM_YVIRTUALSCREEN),
                           ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
                           ::GetSystemMetrics(SM_CYVIRTUALSCREEN),
                           ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
}

CloseReason run_overlay(OverlayRequest& request) {
    register_overlay_class();
    const bool breaking = is_break(request);
    if (breaking) request.break_screen->set_previous_foreground(::GetForegroundWindow());

    DWORD ex_style = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    if (!breaking) ex_style |= WS_EX_NOACTIVATE;
    const ScreenGeometry& g = request.geometry;
    const HWND window = ::CreateWindowExW(ex_style, kOverlayClassName, kOverlayClassName,
                                          WS_POPUP, g.x, g.y, g.width, g.height, nullptr,
                                          nullptr, ::GetModuleHandleW(nullptr), &request);
    if (window == nullptr) {
        request.window = nullptr;
        return CloseReason::Error;
    }
    request.quit_on_destroy = true;

    const std::uint8_t alpha =
        breaking ? request.break_screen->alpha() : request.bedtime_screen->alpha();
    ::SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
    place(request, SWP_SHOWWINDOW | (breaking ? 0 : SWP_NOACTIVATE));
    if (breaking) {
        ::SetForegroundWindow(window);
        request.break_screen->block_input();
    } else {
        request.bedtime_screen->register_hotkey(window);
    }
    ::UpdateWindow(window);
    ::SetTimer(window, kOverlayTimerId, kOverlayTickMilliseconds, nullptr);

    run_message_loop(request, window);

    if (breaking) {
        request.break_screen->unblock_input();
    } else {
        request.bedtime_screen->unregister_hotkey();
    }
    return request.reason();
}

}  // namespace hushwell
