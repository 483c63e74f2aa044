#pragma once
// The body of the BedtimeScheduler thread: shows the bedtime screen every night at
// bedtime_time, shows it again every bedtime_reshow_minutes after it was closed until the
// until hour, and serves "Show bedtime screen now". The screens run on this thread.

#include <cstdint>
#include <optional>

#include "config/clock_time.h"
#include "config/settings.h"
#include "scheduler/schedule_state.h"
#include "scheduler/scheduler_environment.h"

namespace hushwell {

// One night's bedtime: from the latest bedtime at or before a moment to the until hour
// that follows it.
struct BedtimeOccurrence {
    std::int64_t day = 0;  // day number of `start`
    ClockTime bedtime;
    LocalSeconds start = 0;
    LocalSeconds end = 0;
};

// The occurrence that a scheduled screen was last started for.
struct HandledOccurrence {
    std::int64_t day = 0;
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;

    bool operator==(const HandledOccurrence&) const = default;
};
using LastHandled = std::optional<HandledOccurrence>;

// bedtime_time as a clock time; 23:00 when the text does not parse.
ClockTime bedtime_clock_time(const Settings& settings);
BedtimeOccurrence bedtime_occurrence(ClockTime bedtime, std::uint32_t until_hour, LocalSeconds now);
// Seconds from `now` to the next moment whose time of day is `bedtime` (never 0).
LocalSeconds seconds_until_bedtime(ClockTime bedtime, LocalSeconds now);

// Returns when `shutdown` is set.
void bedtime_scheduler_main(ScheduleState& state, const SchedulerEnvironment& env);

// Shows the screen and its repeats; returns when no further repeat is due.
void run_bedtime_sequence(ScheduleState& state, const SchedulerEnvironment& env,
                          LastHandled& last_handled, bool on_request);

// False when `shutdown` is set, true as soon as no break screen is up.
bool wait_while_break_showing(ScheduleState& state, const SchedulerEnvironment& env);

}  // namespace hushwell
