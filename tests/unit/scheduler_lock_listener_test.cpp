#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scheduler/session_lock_listener.h"
#include "scheduler_sim.h"

namespace hushwell {
namespace {

using sim::Kind;
using sim::SchedulerSim;
using Lines = std::vector<std::string>;

TEST(LockTransition, OnlyLockedToUnlockedSignals) {
    using O = LockObservation;
    const struct {
        O previous;
        bool available;
        O next;
        bool signal;
    } table[] = {
        {O::Initial, false, O::Locked, false},  {O::Initial, true, O::Unlocked, false},
        {O::Locked, true, O::Unlocked, true},   {O::Locked, false, O::Locked, false},
        {O::Unlocked, false, O::Locked, false}, {O::Unlocked, true, O::Unlocked, false},
    };
    for (const auto& row : table) {
        const LockTransition t = observe_lock_state(row.previous, row.available);
        EXPECT_EQ(t.next, row.next);
        EXPECT_EQ(t.user_returned, row.signal);
    }
}

TEST(SessionLockListener, StartedLockedSignalsTheFirstUnlockAndChecksAgainAtOnce) {
    SchedulerSim sim(Settings{});
    sim.set_desktop_available(false);
    sim.at("10:00:05", [&] { sim.set_desktop_available(true); });
    sim.shutdown_at("10:00:09");
    sim.run(session_lock_listener_main);
    EXPECT_EQ(sim.state().resume_epoch.load(), 1u);
    EXPECT_EQ(sim.lines({Kind::Check, Kind::Wait}),
              (Lines{"10:00:00 locked", "10:00:00 wait 2s", "10:00:02 locked", "10:00:02 wait 2s",
                     "10:00:04 locked", "10:00:04 wait 2s", "10:00:06 unlocked",
                     "10:00:06 wait 2s -> at once", "10:00:06 unlocked", "10:00:06 wait 2s",
                     "10:00:08 unlocked", "10:00:08 wait 2s -> woken 10:00:09"}));
}

TEST(SessionLockListener, LockingAloneChangesNothingAndShortLocksGoUnnoticed) {
    SchedulerSim sim(Settings{});
    // Locked and unlocked again between two checks.
    sim.at("10:00:03", [&] { sim.set_desktop_available(false); });
    sim.at("10:00:03", [&] { sim.set_desktop_available(true); });
    sim.at("10:00:05", [&] { sim.set_desktop_available(false); });
    sim.at("10:00:08", [&] { EXPECT_EQ(sim.state().resume_epoch.load(), 0u); });
    sim.at("10:00:09", [&] { sim.set_desktop_available(true); });
    sim.shutdown_at("10:00:11");
    sim.run(session_lock_listener_main);
    EXPECT_EQ(sim.state().resume_epoch.load(), 1u);
    EXPECT_EQ(
        sim.lines({Kind::Check}),
        (Lines{"10:00:00 unlocked", "10:00:02 unlocked", "10:00:04 unlocked", "10:00:06 locked",
               "10:00:08 locked", "10:00:10 unlocked", "10:00:10 unlocked"}));
}

TEST(SessionLockListener, AnyWakeOfTheSharedStateChecksAtOnce) {
    SchedulerSim sim(Settings{});
    sim.at("10:00:01", [&] { sim.state().wake_all(); });
    sim.shutdown_at("10:00:02");
    sim.run(session_lock_listener_main);
    EXPECT_EQ(sim.lines({Kind::Check}), (Lines{"10:00:00 unlocked", "10:00:01 unlocked"}));
    EXPECT_EQ(sim.state().resume_epoch.load(), 0u);
}

}  // namespace
}  // namespace hushwell
