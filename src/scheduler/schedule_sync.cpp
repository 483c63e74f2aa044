#include "scheduler/schedule_sync.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <shared_mutex>

namespace hushwell {
namespace {

class StandardReaderWriterLock final : public ReaderWriterLock {
public:
    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }
    void lock_shared() override { mutex_.lock_shared(); }
    void unlock_shared() override { mutex_.unlock_shared(); }

private:
    std::shared_mutex mutex_;
};

class StandardWakeSignal final : public WakeSignal {
public:
    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }
    void notify_all() override { condition_.notify_all(); }

    void wait(std::optional<std::uint32_t> milliseconds) override {
        std::unique_lock held(mutex_, std::adopt_lock);
        if (milliseconds) {
            condition_.wait_for(held, std::chrono::milliseconds(*milliseconds));
        } else {
            condition_.wait(held);
        }
        held.release();  // the caller still holds the lock and unlocks it itself
    }

private:
    std::mutex mutex_;
    std::condition_variable condition_;
};

}  // namespace

ScheduleSync make_standard_schedule_sync() {
    return {std::make_unique<StandardWakeSignal>(), std::make_unique<StandardReaderWriterLock>(),
            std::make_unique<StandardReaderWriterLock>()};
}

}  // namespace hushwell
