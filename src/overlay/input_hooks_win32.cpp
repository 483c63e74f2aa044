#include "overlay/input_hooks_win32.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>

#include "overlay/awake_clock_win32.h"
#include "overlay/watchdog.h"
#include "win32/handles.h"

namespace hushwell::win32 {

struct InputHookGuard::Shared {
    HookApi* api = nullptr;
    double deadline = 0.0;  // awake seconds
    UniqueKernelHandle stop;              // set by the owner
    UniqueKernelHandle settled;           // set by the thread once the hooks are in or out
    UniqueKernelHandle finished;          // set by the thread once no hook of it is left
    bool installed = false;               // written before `settled` is set
};

namespace {

// How long the owner waits for the thread to install or to remove the hooks.
constexpr DWORD kStartWaitMilliseconds = 2000;
constexpr DWORD kStopWaitMilliseconds = 1000;
// The thread looks at the clock at least this often, so that a deadline is kept to the
// second whatever the waits do.
constexpr double kLongestWaitSeconds = 1.0;

// Answers at once: the event goes nowhere.
LRESULT CALLBACK swallow_input(int code, WPARAM wparam, LPARAM lparam) noexcept {
    if (code < 0) return ::CallNextHookEx(nullptr, code, wparam, lparam);
    return 1;
}

class SystemHookApi final : public HookApi {
public:
    HHOOK install(int kind, HOOKPROC procedure) override {
        return ::SetWindowsHookExW(kind, procedure, ::GetModuleHandleW(nullptr), 0);
    }
    void remove(HHOOK hook) override { ::UnhookWindowsHookEx(hook); }
};

class ScopedHook {
public:
    ScopedHook(HookApi& api, int kind) : api_(api), hook_(api.install(kind, swallow_input)) {}
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;
    ~ScopedHook() { reset(); }
    bool installed() const { return hook_ != nullptr; }
    void reset() {
        if (hook_ != nullptr) api_.remove(std::exchange(hook_, nullptr));
    }

private:
    HookApi& api_;
    HHOOK hook_;
};

UniqueKernelHandle make_event() {
    return UniqueKernelHandle(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
}

// Answers the hooks until the owner stops the guard or the deadline passes. Any failure
// ends the wait too: the hooks must never outlive their reason.
void answer_hooks(const InputHookGuard::Shared& shared) {
    const HANDLE stop = shared.stop.get();
    for (;;) {
        const double left = shared.deadline - awake_seconds();
        if (left <= 0.0) return;
        const double wait = std::min(left, kLongestWaitSeconds);
        const DWORD result = ::MsgWaitForMultipleObjectsEx(
            1, &stop, static_cast<DWORD>(std::ceil(wait * 1000.0)), QS_ALLINPUT,
            MWMO_INPUTAVAILABLE);
        if (result == WAIT_OBJECT_0 || result == WAIT_FAILED) return;
        MSG message{};
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return;
            ::DispatchMessageW(&message);
        }
    }
}

void guard_thread(const std::shared_ptr<InputHookGuard::Shared>& shared) {
    // A message queue first: Windows calls the hooks through it.
    MSG message{};
    ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    {
        ScopedHook keyboard(*shared->api, WH_KEYBOARD_LL);
        ScopedHook mouse(*shared->api, WH_MOUSE_LL);
        shared->installed = keyboard.installed() && mouse.installed();
        if (!shared->installed) {
            mouse.reset();
            keyboard.reset();
        }
        ::SetEvent(shared->settled.get());
        if (shared->installed) answer_hooks(*shared);
    }
    ::SetEvent(shared->finished.get());
}

}  // namespace

HookApi& system_hook_api() {
    static SystemHookApi api;
    return api;
}

std::unique_ptr<InputHookGuard> InputHookGuard::start(std::uint32_t seconds, HookApi& api) {
    auto shared = std::make_shared<Shared>();
    shared->api = &api;
    shared->deadline = awake_seconds() + seconds + kWatchdogGraceSeconds;
    shared->stop = make_event();
    shared->settled = make_event();
    shared->finished = make_event();
    if (!shared->stop || !shared->settled || !shared->finished) return nullptr;
    try {
        std::thread([shared] { guard_thread(shared); }).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    if (::WaitForSingleObject(shared->settled.get(), kStartWaitMilliseconds) != WAIT_OBJECT_0) {
        // The thread removes whatever it installs later as soon as it sees the stop.
        ::SetEvent(shared->stop.get());
        return nullptr;
    }
    if (!shared->installed) return nullptr;
    return std::unique_ptr<InputHookGuard>(new InputHookGuard(std::move(shared)));
}

InputHookGuard::~InputHookGuard() {
    ::SetEvent(shared_->stop.get());
    ::WaitForSingleObject(shared_->finished.get(), kStopWaitMilliseconds);
}

}  // namespace hushwell::win32
