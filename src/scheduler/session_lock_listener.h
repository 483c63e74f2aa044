#pragma once
// The body of the SessionLockListener thread: notices the user coming back to a locked
// workstation by polling whether the input desktop can be opened, and tells the schedulers,
// so that time spent away from a locked screen counts as a rest.

#include "scheduler/schedule_state.h"
#include "scheduler/scheduler_environment.h"

namespace hushwell {

enum class LockObservation { Initial, Locked, Unlocked };

struct LockTransition {
    LockObservation next = LockObservation::Initial;
    bool user_returned = false;
};

// Only a change from locked to unlocked counts as a return; a first observation never does.
LockTransition observe_lock_state(LockObservation previous, bool desktop_available);

// Returns when `shutdown` is set.
void session_lock_listener_main(ScheduleState& state, const SchedulerEnvironment& env);

}  // namespace hushwell
