#include "scheduler/bedtime_scheduler.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "scheduler/scheduler_timing.h"

namespace hushwell {

namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

constexpr ClockTime kFallbackBedtime{23, 0};

LocalSeconds floor_day(LocalSeconds instant) {
    return instant / kSecondsPerDay - (instant % kSecondsPerDay < 0 ? 1 : 0);
}

LocalSeconds time_of_day(LocalSeconds instant) {
    return instant - floor_day(instant) * kSecondsPerDay;
}

LocalSeconds seconds_of(ClockTime time) {
    return minute_of_day(time) * 60LL;
}

BedtimeOccurrence occurrence_now(const Settings& settings, const SchedulerEnvironment& env) {
    return bedtime_occurrence(bedtime_clock_time(settings), settings.bedtime_reshow_until_hour,
                              local_seconds_now(env));
}

bool timing_unchanged(const Settings& now, const Settings& at_close) {
    return now.bedtime_time == at_close.bedtime_time &&
           now.bedtime_reshow_minutes == at_close.bedtime_reshow_minutes &&
           now.bedtime_reshow_until_hour == at_close.bedtime_reshow_until_hour;
}

CloseReason show_screen(ScheduleState& state, const SchedulerEnvironment& env, bool on_request) {
    const Settings settings = state.snapshot_settings();
    HotkeySource hotkey_source = [&state] {
        return state.read_settings([](const Settings& s) { return s.bedtime_hotkey; });
    };
    StillEnabledCheck still_enabled = [&state, on_request] {
        // A screen asked for from the menu stays even while bedtime is switched off.
        return on_request ||
               state.read_settings([](const Settings& s) { return s.bedtime_enabled; });
    };
    ScreenChangeCallback change_callback = [&state] { state.notify_screen_change(); };
    return env.screens.show_bedtime_screen(
        settings.bedtime_fade_seconds, settings.bedtime_auto_hide_seconds, std::move(hotkey_source),
        state.shutdown, std::move(still_enabled), state.bedtime_showing,
        std::move(change_callback));
}

// When one more showing, `reshow_minutes` from now, still starts before the until hour: the
// end of the occurrence it belongs to; otherwise nothing.
std::optional<LocalSeconds> repeat_until(const Settings& settings,
                                         const SchedulerEnvironment& env) {
    if (!settings.bedtime_enabled || settings.bedtime_reshow_minutes == 0) return std::nullopt;
    const LocalSeconds now = local_seconds_now(env);
    const BedtimeOccurrence occurrence =
        bedtime_occurrence(bedtime_clock_time(settings), settings.bedtime_reshow_until_hour, now);
    if (now >= occurrence.end || now + settings.bedtime_reshow_minutes * 60LL >= occurrence.end) {
        return std::nullopt;
    }
    return occurrence.end;
}

// True when the repeat is due and no break is up; false when the sequence must end.
bool wait_to_repeat(ScheduleState& state, const SchedulerEnvironment& env,
                    const Settings& at_close) {
    const MonotonicTime repeat_at =
        env.monotonic_now() + seconds(at_close.bedtime_reshow_minutes * 60LL);
    for (;;) {
        const std::uint64_t seen = state.read_generation();
        // A pending request ends the sequence; the main loop then serves it.
        if (state.shutdown.load() || state.bedtime_requested.load()) return false;
        const Settings settings = state.snapshot_settings();
        if (!settings.bedtime_enabled || !timing_unchanged(settings, at_close)) return false;
        const MonotonicTime now = env.monotonic_now();
        if (now >= repeat_at) return wait_while_break_showing(state, env);
        env.wait_for_change(state, seen,
                            std::min<nanoseconds>(kLongestSchedulerWait, repeat_at - now));
    }
}

}  // namespace

ClockTime bedtime_clock_time(const Settings& settings) {
    const auto parsed = parse_clock_time(settings.bedtime_time);
    return parsed ? *parsed : kFallbackBedtime;
}

BedtimeOccurrence bedtime_occurrence(ClockTime bedtime, std::uint32_t until_hour,
                                     LocalSeconds now) {
    const LocalSeconds today = floor_day(now);
    BedtimeOccurrence occurrence;
    occurrence.bedtime = bedtime;
    occurrence.day = time_of_day(now) >= seconds_of(bedtime) ? today : today - 1;
    occurrence.start = occurrence.day * kSecondsPerDay + seconds_of(bedtime);
    const LocalSeconds until_same_day = occurrence.day * kSecondsPerDay + until_hour * 3600LL;
    occurrence.end =
        until_same_day > occurrence.start ? until_same_day : until_same_day + kSecondsPerDay;
    return occurrence;
}

LocalSeconds seconds_until_bedtime(ClockTime bedtime, LocalSeconds now) {
    const LocalSeconds of_day = time_of_day(now);
    const LocalSeconds target = seconds_of(bedtime);
    return target > of_day ? target - of_day : target + kSecondsPerDay - of_day;
}

bool wait_while_break_showing(ScheduleState& state, const SchedulerEnvironment& env) {
    for (;;) {
        const std::uint64_t seen = state.read_generation();
        if (state.shutdown.load()) return false;
        if (!state.break_showing.load()) return true;
        env.wait_for_change(state, seen, kShowingPoll);
    }
}

void run_bedtime_sequence(ScheduleState& state, const SchedulerEnvironment& env,
                          LastHandled& last_handled, bool on_request) {
    const BedtimeOccurrence occurrence = occurrence_now(state.snapshot_settings(), env);
    const bool scheduled = !on_request && local_seconds_now(env) < occurrence.end;
    if (scheduled) {
        // Marked before anything is shown, so a screen that fails is not retried.
        last_handled =
            HandledOccurrence{occurrence.day, occurrence.bedtime.hour, occurrence.bedtime.minute};
    }
    if (!wait_while_break_showing(state, env)) return;
    // A break that lasted past the until hour leaves nothing to show for tonight.
    if (scheduled && local_seconds_now(env) >= occurrence.end) return;

    for (;;) {
        if (state.shutdown.load()) return;
        const CloseReason reason = show_screen(state, env, on_request);
        state.post_status_changed();
        if ((reason != CloseReason::Hotkey && reason != CloseReason::AutoHideOrEnded) ||
            state.shutdown.load()) {
            return;
        }
        const Settings at_close = state.snapshot_settings();
        const std::optional<LocalSeconds> until = repeat_until(at_close, env);
        if (!until) return;
        if (!wait_to_repeat(state, env, at_close)) return;
        // The wait may have lasted past the until hour: the computer slept, or a long break
        // was up. The morning gets no bedtime screen.
        if (local_seconds_now(env) >= *until) return;
    }
}

void bedtime_scheduler_main(ScheduleState& state, const SchedulerEnvironment& env) {
    LastHandled last_handled;
    for (;;) {
        const std::uint64_t seen = state.read_generation();
        if (state.shutdown.load()) return;
        if (state.bedtime_requested.exchange(false)) {
            run_bedtime_sequence(state, env, last_handled, true);
            continue;
        }
        const Settings settings = state.snapshot_settings();
        if (!settings.bedtime_enabled) {
            env.wait_for_change(state, seen, kLongestSchedulerWait);
            continue;
        }
        const ClockTime bedtime = bedtime_clock_time(settings);
        const LocalSeconds now = local_seconds_now(env);
        const BedtimeOccurrence occurrence =
            bedtime_occurrence(bedtime, settings.bedtime_reshow_until_hour, now);
        const HandledOccurrence current{occurrence.day, bedtime.hour, bedtime.minute};
        if (now < occurrence.end && last_handled != current) {
            run_bedtime_sequence(state, env, last_handled, false);
            continue;
        }
        const LocalSeconds until_bedtime = std::clamp<LocalSeconds>(
            seconds_until_bedtime(bedtime, now), 1, kLongestSchedulerWait.count());
        env.wait_for_change(state, seen, seconds(until_bedtime));
    }
}

}  // namespace hushwell
