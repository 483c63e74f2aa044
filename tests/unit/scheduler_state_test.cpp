#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "scheduler/schedule_state.h"
#include "scheduler/scheduler_environment.h"

namespace hushwell {
namespace {

using namespace std::chrono_literals;

TEST(WaitMilliseconds, RoundsUpToWholeMilliseconds) {
    constexpr auto kMax = std::numeric_limits<std::uint32_t>::max();
    const struct {
        std::chrono::nanoseconds timeout;
        std::optional<std::uint32_t> expected;
    } cases[] = {
        {0ns, 0u},
        {-5s, 0u},
        {1ns, 1u},
        {1ms, 1u},
        {1ms + 1ns, 2u},
        {200ms, 200u},
        {59s + 999'999'999ns, 60'000u},
        {std::chrono::milliseconds(kMax), kMax},
        {std::chrono::milliseconds(kMax) + 1ns, std::nullopt},
        {std::chrono::hours(24 * 50), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wait_milliseconds(c.timeout), c.expected) << c.timeout.count() << " ns";
    }
}

class ScheduleStateTest : public testing::Test {
protected:
    std::vector<void*> posted;
    ScheduleState state{Settings{}, [this](void* window) { posted.push_back(window); }};
    int window = 0;
};

TEST_F(ScheduleStateTest, PostsOnlyWhileATrayWindowIsPublished) {
    state.post_status_changed();
    state.notify_screen_change();
    EXPECT_TRUE(posted.empty());
    state.tray_window.store(&window);
    state.post_status_changed();
    EXPECT_EQ(posted, std::vector<void*>{&window});
    state.tray_window.store(nullptr);
    state.post_status_changed();
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(ScheduleStateTest, EveryOperationThatNeedsAttentionWakes) {
    struct Case {
        const char* name;
        std::function<void(ScheduleState&)> operation;
        std::function<bool(const ScheduleState&)> effect;
        std::size_t posts;
    };
    const Case cases[] = {
        {"request_break", [](ScheduleState& s) { s.request_break(); },
         [](const ScheduleState& s) { return s.break_requested.load(); }, 0},
        {"request_bedtime", [](ScheduleState& s) { s.request_bedtime(); },
         [](const ScheduleState& s) { return s.bedtime_requested.load(); }, 0},
        {"request_shutdown", [](ScheduleState& s) { s.request_shutdown(); },
         [](const ScheduleState& s) { return s.shutdown.load(); }, 0},
        {"note_user_returned", [](ScheduleState& s) { s.note_user_returned(); },
         [](const ScheduleState& s) { return s.resume_epoch.load() == 1; }, 0},
        {"replace_settings",
         [](ScheduleState& s) {
             Settings changed;
             changed.break_interval_minutes = 20;
             s.replace_settings(changed);
         },
         [](const ScheduleState& s) { return s.snapshot_settings().break_interval_minutes == 20; },
         0},
        {"notify_screen_change", [](ScheduleState& s) { s.notify_screen_change(); },
         [](const ScheduleState&) { return true; }, 1},
        {"wake_all", [](ScheduleState& s) { s.wake_all(); },
         [](const ScheduleState&) { return true; }, 0},
    };
    for (const Case& c : cases) {
        ScheduleState fresh{Settings{}, [this](void* w) { posted.push_back(w); }};
        fresh.tray_window.store(&window);
        posted.clear();
        const std::uint64_t seen = fresh.read_generation();
        c.operation(fresh);
        EXPECT_EQ(fresh.read_generation(), seen + 1) << c.name;
        EXPECT_TRUE(c.effect(fresh)) << c.name;
        EXPECT_EQ(posted.size(), c.posts) << c.name;
    }
}

TEST_F(ScheduleStateTest, StaleGenerationReturnsAtOnce) {
    const std::uint64_t seen = state.read_generation();
    state.request_break();
    state.request_bedtime();
    EXPECT_EQ(state.read_generation(), seen + 2);
    const auto start = std::chrono::steady_clock::now();
    state.wait_for_change(seen, 30s);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Both changes are there to be seen in the next pass.
    EXPECT_TRUE(state.break_requested.load());
    EXPECT_TRUE(state.bedtime_requested.load());
}

TEST_F(ScheduleStateTest, WaitEndsAtTheTimeOut) {
    const auto start = std::chrono::steady_clock::now();
    state.wait_for_change(state.read_generation(), 20ms);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(ScheduleStateTest, WakeFromAnotherThreadEndsTheWait) {
    const std::uint64_t seen = state.read_generation();
    std::chrono::steady_clock::duration waited{};
    std::thread waiter([&] {
        const auto start = std::chrono::steady_clock::now();
        state.wait_for_change(seen, 30s);
        waited = std::chrono::steady_clock::now() - start;
    });
    // Whether the waiter is already asleep or not, it must not sleep out its time-out.
    state.wake_all();
    waiter.join();
    EXPECT_LT(waited, 10s);
}

TEST_F(ScheduleStateTest, NextBreakAtAndLiveReads) {
    EXPECT_FALSE(state.next_break_at().has_value());
    const MonotonicTime deadline = MonotonicTime{} + 45min;
    state.set_next_break_at(deadline);
    EXPECT_EQ(state.next_break_at(), deadline);
    state.set_next_break_at(std::nullopt);
    EXPECT_FALSE(state.next_break_at().has_value());

    Settings changed;
    changed.bedtime_hotkey = "Ctrl+Alt+B";
    state.replace_settings(changed);
    EXPECT_EQ(state.read_settings([](const Settings& s) { return s.bedtime_hotkey; }),
              "Ctrl+Alt+B");
}

TEST(LocalDateTime, DayNumbersAndBack) {
    const struct {
        LocalDateTime time;
        std::int64_t day;
    } cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},        {{1969, 12, 31, 23, 59, 59}, -1},
        {{2000, 2, 29, 12, 0, 0}, 11'016}, {{2024, 3, 11, 23, 0, 0}, 19'793},
        {{1600, 3, 1, 0, 0, 1}, -135'080}, {{2100, 3, 1, 6, 30, 0}, 47'541},
    };
    for (const auto& c : cases) {
        const LocalSeconds seconds = to_local_seconds(c.time);
        EXPECT_EQ(local_day_number(c.time.year, c.time.month, c.time.day), c.day);
        EXPECT_EQ(seconds,
                  c.day * kSecondsPerDay + c.time.hour * 3600 + c.time.minute * 60 + c.time.second);
        EXPECT_EQ(from_local_seconds(seconds), c.time) << c.day;
    }
    // A leap second reads as the last second of its minute.
    EXPECT_EQ(to_local_seconds({2016, 12, 31, 23, 59, 60}),
              to_local_seconds({2016, 12, 31, 23, 59, 59}));
}

}  // namespace
}  // namespace hushwell
