#include "overlay/screen_slot.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace hushwell {
namespace {

using Clock = std::chrono::steady_clock;

// The stop flag is set without waking this condition variable, so a waiter looks at it
// this often.
constexpr auto kStopCheckInterval = std::chrono::milliseconds(200);

Clock::duration seconds_to_duration(double seconds) {
    // A day is longer than any caller waits; the cap keeps the arithmetic finite.
    const double bounded = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, 86400.0);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bounded));
}

// Used only once main has started, so its construction order does not matter.
ScreenSlot process_slot;

}  // namespace

bool ScreenSlot::acquire(double limit_seconds, const std::atomic<bool>& stop) {
    const Clock::time_point limit = Clock::now() + seconds_to_duration(limit_seconds);
    std::unique_lock lock(mutex_);
    while (busy_) {
        if (stop.load()) return false;
        const Clock::time_point now = Clock::now();
        if (now >= limit) return false;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit - now);
        freed_.wait_for(lock, std::min(left, kStopCheckInterval));
    }
    if (stop.load()) return false;
    busy_ = true;
    return true;
}

void ScreenSlot::release() {
    {
        std::lock_guard lock(mutex_);
        busy_ = false;
    }
    freed_.notify_one();
}

bool acquire_screen_slot(std::uint32_t limit_seconds, const std::atomic<bool>& stop) {
    return process_slot.acquire(limit_seconds, stop);
}

void release_screen_slot() { process_slot.release(); }

}  // namespace hushwell
