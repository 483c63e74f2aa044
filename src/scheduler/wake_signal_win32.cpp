#include "scheduler/wake_signal_win32.h"

#include <windows.h>

namespace hushwell::win32 {
namespace {

class SystemWakeSignal final : public WakeSignal {
public:
    void lock() override { ::AcquireSRWLockExclusive(&lock_); }
    void unlock() override { ::ReleaseSRWLockExclusive(&lock_); }
    void notify_all() override { ::WakeAllConditionVariable(&condition_); }

    void wait(std::optional<std::uint32_t> milliseconds) override {
        // A time-out of 0xFFFFFFFF milliseconds is INFINITE to the system as well.
        ::SleepConditionVariableSRW(&condition_, &lock_, milliseconds.value_or(INFINITE), 0);
    }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
    CONDITION_VARIABLE condition_ = CONDITION_VARIABLE_INIT;
};

}  // namespace

std::unique_ptr<WakeSignal> make_system_wake_signal() {
    return std::make_unique<SystemWakeSignal>();
}

}  // namespace hushwell::win32
