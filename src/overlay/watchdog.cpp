#include "overlay/watchdog.h"

#include <cmath>
#include <system_error>
#include <thread>

namespace hushwell {

std::uint32_t watchdog_seconds(double duration_seconds) {
    if (!(duration_seconds > 0.0)) return 0;
    const double whole = std::ceil(duration_seconds);
    return whole >= 4294967295.0 ? 4294967295u : static_cast<std::uint32_t>(whole);
}

void run_watchdog(const std::atomic<bool>& armed, std::uint32_t seconds, WatchdogClock& clock,
                  const std::function<void()>& terminate) {
    const double limit = clock.now_seconds() + seconds + kWatchdogGraceSeconds;
    for (;;) {
        if (clock.now_seconds() >= limit) {
            if (armed.load()) terminate();
            return;
        }
        if (!armed.load()) return;
        clock.sleep_seconds(kWatchdogPollSeconds);
    }
}

bool start_watchdog_thread(std::shared_ptr<std::atomic<bool>> armed, std::uint32_t seconds,
                           std::unique_ptr<WatchdogClock> clock,
                           std::function<void()> terminate) {
    try {
        std::thread([armed = std::move(armed), seconds, clock = std::move(clock),
                     terminate = std::move(terminate)] {
            run_watchdog(*armed, seconds, *clock, terminate);
        }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace hushwell
