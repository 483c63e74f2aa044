// The baseline for bench/overlay_bench.py: one plain window that covers the primary screen,
// paints once when asked, and ends itself after the given number of seconds. It prints how
// often it painted, in the form the benchmark reads.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <cstdlib>

namespace {

unsigned paint_count = 0;

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = ::BeginPaint(window, &paint);
            ::FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
            ::EndPaint(window, &paint);
            ++paint_count;
            return 0;
        }
        case WM_TIMER:
            ::DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(window, message, wparam, lparam);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const unsigned seconds =
        argc > 1 ? static_cast<unsigned>(std::wcstoul(argv[1], nullptr, 10)) : 20;
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = ::GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"HushwellBenchIdle";
    ::RegisterClassW(&window_class);
    const HWND window = ::CreateWindowExW(
        WS_EX_TOPMOST, window_class.lpszClassName, L"idle", WS_POPUP | WS_VISIBLE, 0, 0,
        ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
        window_class.hInstance, nullptr);
    if (window == nullptr) return 1;
    ::SetTimer(window, 1, seconds * 1000, nullptr);
    const ULONGLONG start = ::GetTickCount64();
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    std::fprintf(stderr, "hushwell-overlay-stats paints=%u seconds=%.3f\n", paint_count,
                (::GetTickCount64() - start) / 1000.0);
    return 0;
}
