#include "scheduler/session_lock_listener.h"

#include <chrono>

namespace hushwell {

namespace {

constexpr std::chrono::seconds kCheckInterval{2};

}  // namespace

LockTransition observe_lock_state(LockObservation previous, bool desktop_available) {
    if (!desktop_available) return {LockObservation::Locked, false};
    return {LockObservation::Unlocked, previous == LockObservation::Locked};
}

void session_lock_listener_main(ScheduleState& state, const SchedulerEnvironment& env) {
    LockObservation previous = LockObservation::Initial;
    for (;;) {
        const std::uint64_t seen = state.read_generation();
        if (state.shutdown.load()) return;
        const LockTransition transition =
            observe_lock_state(previous, env.input_desktop_available());
        previous = transition.next;
        if (transition.user_returned) state.note_user_returned();
        env.wait_for_change(state, seen, kCheckInterval);
    }
}

}  // namespace hushwell
