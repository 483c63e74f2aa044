#include "scheduler/schedule_sync_win32.h"

#include <windows.h>

namespace hushwell::win32 {
namespace {

class SystemReaderWriterLock final : public ReaderWriterLock {
public:
    void lock() override { ::AcquireSRWLockExclusive(&lock_); }
    void unlock() override { ::ReleaseSRWLockExclusive(&lock_); }
    void lock_shared() override { ::AcquireSRWLockShared(&lock_); }
    void unlock_shared() override { ::ReleaseSRWLockShared(&lock_); }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
};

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

ScheduleSync make_system_schedule_sync() {
    return {std::make_unique<SystemWakeSignal>(), std::make_unique<SystemReaderWriterLock>(),
            std::make_unique<SystemReaderWriterLock>()};
}

}  // namespace hushwell::win32
