#include "overlay/break_system_win32.h"

#include <windows.h>

#include "overlay/watchdog.h"

namespace hushwell {
namespace {

class Win32BreakSystem final : public BreakSystem {
public:
    bool block_input() override { return ::BlockInput(TRUE) != FALSE; }
    void unblock_input() override { ::BlockInput(FALSE); }
    bool start_watchdog(std::shared_ptr<std::atomic<bool>> armed, std::uint32_t seconds) override {
        return start_watchdog_thread(std::move(armed), seconds, [] {
            // At once and without clean-up: the thread that would clean up is the one hanging.
            ::TerminateProcess(::GetCurrentProcess(), kWatchdogExitCode);
        });
    }
    void restore_foreground(void* window) override {
        const HWND previous = static_cast<HWND>(window);
        if (::IsWindow(previous)) ::SetForegroundWindow(previous);
    }
};

Win32BreakSystem break_system;

}  // namespace

BreakSystem& win32_break_system() { return break_system; }

}  // namespace hushwell
