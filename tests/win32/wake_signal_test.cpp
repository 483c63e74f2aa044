#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "scheduler/schedule_state.h"
#include "scheduler/wake_signal_win32.h"

namespace hushwell::win32 {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The tray's schedule state, as the tray builds it, on the system's lock and condition
// variable. The bounds are far above the waits' own lengths: a slow machine passes, a wait
// that is never cut short or never times out does not.
class SystemWakeSignalTest : public testing::Test {
protected:
    ScheduleState state{Settings{}, nullptr, make_system_wake_signal()};
};

TEST_F(SystemWakeSignalTest, TimedWaitEndsAtItsTimeOut) {
    const auto start = Clock::now();
    state.wait_for_change(state.read_generation(), 20ms);
    EXPECT_LT(Clock::now() - start, 10s);
}

TEST_F(SystemWakeSignalTest, MovedGenerationReturnsAtOnce) {
    const std::uint64_t seen = state.read_generation();
    state.request_break();
    const auto start = Clock::now();
    state.wait_for_change(seen, std::chrono::hours(24 * 60));  // longer than 32 bits of ms
    EXPECT_LT(Clock::now() - start, 10s);
}

TEST_F(SystemWakeSignalTest, WakeFromAnotherThreadEndsAnUnlimitedWait) {
    const std::uint64_t seen = state.read_generation();
    std::thread waiter([&] { state.wait_for_change(seen, std::chrono::hours(24 * 60)); });
    // Woken early or late, the waiter must come back: a wake that came before it slept
    // moved the generation, so it returns at once.
    state.wake_all();
    waiter.join();
    EXPECT_EQ(state.read_generation(), seen + 1);
}

TEST_F(SystemWakeSignalTest, EveryWaiterWakes) {
    const std::uint64_t seen = state.read_generation();
    std::thread first([&] { state.wait_for_change(seen, 60s); });
    std::thread second([&] { state.wait_for_change(seen, 60s); });
    std::this_thread::sleep_for(50ms);
    const auto start = Clock::now();
    state.request_shutdown();
    first.join();
    second.join();
    EXPECT_LT(Clock::now() - start, 30s);
}

}  // namespace
}  // namespace hushwell::win32
