// The smallest program that lives in the notification area the way Hushwell does: a hidden
// window, one tray icon and one worker thread that wakes every 2 seconds, as Hushwell's lock
// listener does. bench/run measures it beside Hushwell.exe under the same Wine, so that
// what Wine itself costs (its loader, its server round trips, the tray) drops out of the
// comparison. WM_CLOSE to its window ends it the way Hushwell's Exit does.

#include <windows.h>

#include <shellapi.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace hushwell::bench {
namespace {

constexpr wchar_t kWindowClass[] = L"HushwellBenchBaseline";
constexpr UINT kIconId = 1;
constexpr UINT kIconCallback = WM_APP + 1;
constexpr auto kWakeInterval = std::chrono::seconds(2);

class Worker {
public:
    Worker() : thread_([this] { run(); }) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, kWakeInterval);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam,
                                  LPARAM lparam) noexcept {
    switch (message) {
        case WM_CLOSE:
            ::PostQuitMessage(0);
            return 0;
        case kIconCallback:
            return 0;
        default:
            return ::DefWindowProcW(window, message, wparam, lparam);
    }
}

NOTIFYICONDATAW icon_data(HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = kIconId;
    data.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
    data.uCallbackMessage = kIconCallback;
    data.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
    ::lstrcpynW(data.szTip, L"baseline", ARRAYSIZE(data.szTip));
    return data;
}

int run() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = instance;
    window_class.lpszClassName = kWindowClass;
    if (::RegisterClassW(&window_class) == 0) return 1;
    const HWND window = ::CreateWindowExW(0, kWindowClass, L"baseline", 0, 0, 0, 0, 0, nullptr,
                                          nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    NOTIFYICONDATAW data = icon_data(window);
    if (!::Shell_NotifyIconW(NIM_ADD, &data)) {
        ::DestroyWindow(window);
        return 1;
    }
    {
        const Worker worker;
        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::Shell_NotifyIconW(NIM_DELETE, &data);
        ::DestroyWindow(window);
    }
    return 0;
}

}  // namespace
}  // namespace hushwell::bench

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return hushwell::bench::run();
}
