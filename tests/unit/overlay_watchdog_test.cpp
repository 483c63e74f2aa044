#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "overlay/watchdog.h"

namespace hushwell {
namespace {

// Virtual time that moves only when the watchdog sleeps; `on_sleep` lets a test act at a
// given moment, like the screen's thread would.
class FakeClock final : public WatchdogClock {
public:
    double now_seconds() override { return now; }
    void sleep_seconds(double seconds) override {
        now += seconds;
        ++sleeps;
        if (on_sleep) on_sleep(now);
    }

    double now = 1000.0;
    int sleeps = 0;
    std::function<void(double)> on_sleep;
};

TEST(OverlayWatchdog, HungBreakEndsTheProcessTenSecondsAfterItsPlannedEnd) {
    for (const std::uint32_t seconds : {0u, 5u, 90u, 3600u}) {
        FakeClock clock;
        const double planned_end = clock.now + seconds;
        std::atomic<bool> armed{true};
        double terminated_at = -1.0;
        int terminations = 0;
        run_watchdog(armed, seconds, clock, [&] {
            terminated_at = clock.now;
            ++terminations;
        });
        EXPECT_EQ(terminations, 1) << seconds;
        EXPECT_GE(terminated_at - planned_end, 10.0) << seconds;
        EXPECT_LT(terminated_at - planned_end, 10.0 + kWatchdogPollSeconds + 1e-9) << seconds;
    }
}

TEST(OverlayWatchdog, DisarmedWatchdogLetsGoWithinOnePoll) {
    FakeClock clock;
    std::atomic<bool> armed{true};
    clock.on_sleep = [&](double now) {
        if (now >= 1050.0) armed.store(false);
    };
    bool terminated = false;
    run_watchdog(armed, 90, clock, [&] { terminated = true; });
    EXPECT_FALSE(terminated);
    EXPECT_LE(clock.now, 1050.0 + kWatchdogPollSeconds + 1e-9);
}

TEST(OverlayWatchdog, DisarmedJustBeforeTheLimitDoesNotTerminate) {
    FakeClock clock;
    std::atomic<bool> armed{true};
    clock.on_sleep = [&](double now) {
        if (now >= 1000.0 + 20.0 - 0.1) armed.store(false);
    };
    bool terminated = false;
    run_watchdog(armed, 10, clock, [&] { terminated = true; });
    EXPECT_FALSE(terminated);
}

TEST(OverlayWatchdog, CountsTheBreakInWholeSecondsRoundedUp) {
    EXPECT_EQ(watchdog_seconds(90.0), 90u);
    EXPECT_EQ(watchdog_seconds(90.2), 91u);
    EXPECT_EQ(watchdog_seconds(0.0), 0u);
    EXPECT_EQ(watchdog_seconds(-5.0), 0u);
    EXPECT_EQ(watchdog_seconds(std::nan("")), 0u);
    EXPECT_EQ(watchdog_seconds(1e300), 4294967295u);
}

}  // namespace
}  // namespace hushwell
