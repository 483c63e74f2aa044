#include "scheduler/wake_signal.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace hushwell {
namespace {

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

std::unique_ptr<WakeSignal> make_standard_wake_signal() {
    return std::make_unique<StandardWakeSignal>();
}

}  // namespace hushwell
