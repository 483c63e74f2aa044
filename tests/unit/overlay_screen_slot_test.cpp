#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "overlay/screen_slot.h"

namespace hushwell {
namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class ScreenSlotTest : public testing::Test {
protected:
    ScreenSlot slot;
    std::atomic<bool> stop{false};
};

TEST_F(ScreenSlotTest, OneScreenAtATime) {
    ASSERT_TRUE(slot.acquire(0, stop));
    EXPECT_FALSE(slot.acquire(0, stop));
    slot.release();
    EXPECT_TRUE(slot.acquire(0, stop));
}

TEST_F(ScreenSlotTest, BusySlotIsGivenUpAfterTheLimit) {
    ASSERT_TRUE(slot.acquire(0, stop));
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(slot.acquire(0.3, stop));
    EXPECT_GE(seconds_since(start), 0.3);
}

TEST_F(ScreenSlotTest, WaiterTakesTheSlotWhenItIsReleased) {
    ASSERT_TRUE(slot.acquire(0, stop));
    auto waiter = std::async(std::launch::async, [&] { return slot.acquire(60, stop); });
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    const Clock::time_point released = Clock::now();
    slot.release();
    EXPECT_TRUE(waiter.get());
    // Woken by the release, not by its own 200 ms look at the stop flag.
    EXPECT_LT(seconds_since(released), 0.19);
    EXPECT_FALSE(slot.acquire(0, stop)) << "the waiter holds it now";
}

TEST_F(ScreenSlotTest, StopFlagEndsTheWaitWithoutTheSlot) {
    ASSERT_TRUE(slot.acquire(0, stop));
    auto waiter = std::async(std::launch::async, [&] { return slot.acquire(600, stop); });
    const Clock::time_point stopped = Clock::now();
    stop.store(true);
    EXPECT_FALSE(waiter.get());
    EXPECT_LT(seconds_since(stopped), 5.0);
}

TEST_F(ScreenSlotTest, StopFlagRefusesEvenAFreeSlot) {
    stop.store(true);
    EXPECT_FALSE(slot.acquire(60, stop));
    stop.store(false);
    EXPECT_TRUE(slot.acquire(0, stop)) << "a refusal does not take the slot";
}

TEST(ProcessScreenSlot, IsSharedByEveryCaller) {
    const std::atomic<bool> stop{false};
    ASSERT_TRUE(acquire_screen_slot(0, stop));
    EXPECT_FALSE(acquire_screen_slot(0, stop));
    release_screen_slot();
    EXPECT_TRUE(acquire_screen_slot(0, stop));
    release_screen_slot();
}

}  // namespace
}  // namespace hushwell
