#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "scheduler/screen_interface.h"

namespace hushwell {
namespace {

using Log = std::vector<std::string>;

// A slot that logs what it is asked, and a screen that logs what the flag said while it ran.
struct SlotRun {
    bool slot_free = true;
    bool stop_on_acquire = false;
    std::atomic<bool> stop{false};
    std::atomic<bool> showing{false};
    Log log;

    CloseReason run(std::atomic<bool>* flag, bool with_callback) {
        const AcquireScreenSlot acquire = [this](std::uint32_t limit, const std::atomic<bool>&) {
            log.push_back("acquire " + std::to_string(limit));
            if (stop_on_acquire) stop.store(true);
            return slot_free && !stop.load();
        };
        const ReleaseScreenSlot release = [this] { log.push_back("release"); };
        ScreenChangeCallback changed;
        if (with_callback) {
            changed = [this] { log.push_back(showing.load() ? "changed: up" : "changed: gone"); };
        }
        return show_in_screen_slot(acquire, release, 42, stop, flag, changed, [this] {
            log.push_back(showing.load() ? "show while up" : "show");
            return CloseReason::Hotkey;
        });
    }
};

TEST(ScreenSlotSequence, ShowsBetweenTheFlagsChangesAndGivesTheSlotBack) {
    SlotRun run;
    EXPECT_EQ(run.run(&run.showing, true), CloseReason::Hotkey);
    EXPECT_EQ(run.log,
              (Log{"acquire 42", "changed: up", "show while up", "changed: gone", "release"}));
    EXPECT_FALSE(run.showing.load());
}

TEST(ScreenSlotSequence, WithoutFlagOrCallbackOnlyTheSlotIsTaken) {
    SlotRun run;
    EXPECT_EQ(run.run(nullptr, false), CloseReason::Hotkey);
    EXPECT_EQ(run.log, (Log{"acquire 42", "show", "release"}));
}

TEST(ScreenSlotSequence, NoScreenWhenTheSlotCannotBeHadOrTheStopCameFirst) {
    struct Case {
        const char* name;
        bool slot_free;
        bool stop_before;
        bool stop_on_acquire;
        CloseReason reason;
        Log log;
    };
    const Case cases[] = {
        {"slot busy until the limit", false, false, false, CloseReason::Error, {"acquire 42"}},
        {"stopped while waiting", false, false, true, CloseReason::Stopped, {"acquire 42"}},
        {"stopped before asking", true, true, false, CloseReason::Stopped, {"acquire 42"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotRun run;
        run.slot_free = c.slot_free;
        run.stop.store(c.stop_before);
        run.stop_on_acquire = c.stop_on_acquire;
        EXPECT_EQ(run.run(&run.showing, true), c.reason);
        EXPECT_EQ(run.log, c.log);
        EXPECT_FALSE(run.showing.load());
    }
}

TEST(ScreenSlotSequence, StopThatArrivesAsTheSlotIsTakenGivesItBackUnshown) {
    // The slot was free, but the stop flag was set just after it was taken.
    SlotRun run;
    const AcquireScreenSlot acquire = [&run](std::uint32_t, const std::atomic<bool>&) {
        run.log.push_back("acquire");
        run.stop.store(true);
        return true;
    };
    const CloseReason reason = show_in_screen_slot(
        acquire, [&run] { run.log.push_back("release"); }, 1, run.stop, &run.showing,
        [&run] { run.log.push_back("changed"); }, [] { return CloseReason::Hotkey; });
    EXPECT_EQ(reason, CloseReason::Stopped);
    EXPECT_EQ(run.log, (Log{"acquire", "release"}));
    EXPECT_FALSE(run.showing.load());
}

}  // namespace
}  // namespace hushwell
