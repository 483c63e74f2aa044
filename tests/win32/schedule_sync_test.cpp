#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "scheduler/schedule_state.h"
#include "scheduler/schedule_sync_win32.h"

namespace hushwell::win32 {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The tray's schedule state, as the tray builds it, on the system's locks and condition
// variable. The bounds are far above the waits' own lengths: a slow machine passes, a wait
// that is never cut short or never times out does not.
class SystemScheduleSyncTest : public testing::Test {
protected:
    ScheduleState state{Settings{}, nullptr, make_system_schedule_sync()};
};

TEST_F(SystemScheduleSyncTest, TimedWaitEndsAtItsTimeOut) {
    const auto start = Clock::now();
    state.wait_for_change(state.read_generation(), 20ms);
    EXPECT_LT(Clock::now() - start, 10s);
}

TEST_F(SystemScheduleSyncTest, MovedGenerationReturnsAtOnce) {
    const std::uint64_t seen = state.read_generation();
    state.request_break();
    const auto start = Clock::now();
    state.wait_for_change(seen, std::chrono::hours(24 * 60));  // longer than 32 bits of ms
    EXPECT_LT(Clock::now() - start, 10s);
}

TEST_F(SystemScheduleSyncTest, WakeFromAnotherThreadEndsAnUnlimitedWait) {
    const std::uint64_t seen = state.read_generation();
    std::thread waiter([&] { state.wait_for_change(seen, std::chrono::hours(24 * 60)); });
    // Woken early or late, the waiter must come back: a wake that came before it slept
    // moved the generation, so it returns at once.
    state.wake_all();
    waiter.join();
    EXPECT_EQ(state.read_generation(), seen + 1);
}

TEST_F(SystemScheduleSyncTest, EveryWaiterWakes) {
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

TEST_F(SystemScheduleSyncTest, SettingsReadersShareAndAWriterWaitsForThem) {
    Settings changed;
    changed.break_interval_minutes = 7;
    std::future<Settings> reader;
    std::future<void> writer;
    bool reader_got_in = false;
    bool writer_kept_out = false;
    state.read_settings([&](const Settings&) {
        reader = std::async(std::launch::async, [&] { return state.snapshot_settings(); });
        reader_got_in = reader.wait_for(10s) == std::future_status::ready;
        writer = std::async(std::launch::async, [&] { state.replace_settings(changed); });
        writer_kept_out = writer.wait_for(100ms) == std::future_status::timeout;
        return 0;
    });
    writer.wait();
    EXPECT_TRUE(reader_got_in);
    EXPECT_TRUE(writer_kept_out);
    EXPECT_EQ(state.snapshot_settings().break_interval_minutes, 7u);
}

TEST_F(SystemScheduleSyncTest, NextBreakAtIsReadBackAsSet) {
    const auto deadline = MonotonicClock::now() + 45min;
    state.set_next_break_at(deadline);
    EXPECT_EQ(state.next_break_at(), deadline);
    state.set_next_break_at(std::nullopt);
    EXPECT_EQ(state.next_break_at(), std::nullopt);
}

}  // namespace
}  // namespace hushwell::win32
