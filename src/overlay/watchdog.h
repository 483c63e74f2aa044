#pragma once
// The last guard of a break screen: a thread of its own that ends the whole process when the
// screen (and with it, perhaps, the input block) is still up well after the break should
// have ended, for instance because the screen's thread hangs.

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

// Time as the watchdog counts it. On Windows that is time the computer was awake: a break
// that slept with the computer ends on its own after the resume, and a clock that counted
// the sleep would end the process first.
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

// run_watchdog on a detached thread. The thread holds its own share of the flag and owns
// the clock, so the screen can clear the flag and forget the thread. False when no thread
// could be started.
bool start_watchdog_thread(std::shared_ptr<std::atomic<bool>> armed, std::uint32_t seconds,
                           std::unique_ptr<WatchdogClock> clock,
                           std::function<void()> terminate);

}  // namespace hushwell
