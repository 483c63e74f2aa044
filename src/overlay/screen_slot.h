#pragma once
// Only one screen is up at a time in a process: a scheduled break, a bedtime screen and a
// test screen each take this slot first and give it back when their window is gone.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace hushwell {

class ScreenSlot {
public:
    // Waits up to `limit_seconds` for the slot; false when the time ran out or `stop` was
    // set (checked at least every 200 ms while waiting).
    bool acquire(double limit_seconds, const std::atomic<bool>& stop);
    // Frees the slot and wakes one waiter.
    void release();

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    bool busy_ = false;
};

// The process-wide slot.
bool acquire_screen_slot(std::uint32_t limit_seconds, const std::atomic<bool>& stop);
void release_screen_slot();

}  // namespace hushwell
