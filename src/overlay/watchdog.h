#pragma once
// The last guard of a break's input block: a thread of its own that ends the whole process
// when input is still blocked well after the break should have ended, for instance because
// the screen's thread hangs.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace hushwell {

// How long past the planned end input may stay blocked, and how often the flag is read.
inline constexpr double kWatchdogGraceSeconds = 10.0;
inline constexpr double kWatchdogPollSeconds = 0.2;
// The process's exit code when the watchdog ends it.
inline constexpr std::uint32_t kWatchdogExitCode = 4;

class WatchdogClock {
public:
    virtual ~WatchdogClock() = default;
    virtual double now_seconds() = 0;  // monotonic
    virtual void sleep_seconds(double seconds) = 0;
};

// The break's duration as the watchdog counts it: rounded up, never negative.
std::uint32_t watchdog_seconds(double duration_seconds);

// Returns when `armed` was cleared in time, or after calling `terminate` (which normally
// does not return) because it was still set `seconds` + the grace after the start.
void run_watchdog(const std::atomic<bool>& armed, std::uint32_t seconds, WatchdogClock& clock,
                  const std::function<void()>& terminate);

// run_watchdog on a detached thread with the steady clock. The thread holds its own share
// of the flag, so the screen can clear it and forget the thread. False when no thread could
// be started.
bool start_watchdog_thread(std::shared_ptr<std::atomic<bool>> armed, std::uint32_t seconds,
                           std::function<void()> terminate);

}  // namespace hushwell
