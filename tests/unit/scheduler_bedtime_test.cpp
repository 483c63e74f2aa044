#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "scheduler/bedtime_scheduler.h"
#include "scheduler_sim.h"

namespace hushwell {
namespace {

using namespace std::chrono_literals;
using sim::BedtimeScript;
using sim::Kind;
using sim::SchedulerSim;
using Lines = std::vector<std::string>;

Settings bedtime_settings(const char* bedtime = "23:00", std::uint32_t until_hour = 3,
                          std::uint32_t reshow_minutes = 15, std::uint32_t auto_hide = 0) {
    Settings settings;
    settings.bedtime_time = bedtime;
    settings.bedtime_reshow_until_hour = until_hour;
    settings.bedtime_reshow_minutes = reshow_minutes;
    settings.bedtime_auto_hide_seconds = auto_hide;
    return settings;
}

LocalDateTime at_time(std::uint32_t hour, std::uint32_t minute, std::uint32_t second = 0) {
    return LocalDateTime{2024, 3, 11, hour, minute, second};
}

const std::string kShown = "bedtime shown fade 60 auto 0 hotkey Ctrl+Shift+Q";

std::string shown(const char* time) {
    return std::string(time).append(" ").append(kShown);
}

std::string closed(const char* time, const char* reason) {
    return std::string(time).append(" bedtime closed ").append(reason);
}

BedtimeScript hotkey_at(const SchedulerSim& sim, const char* time, int day = 0) {
    BedtimeScript script;
    script.hotkey_at = sim.clock(time, day);
    return script;
}

void run_bedtime(SchedulerSim& sim) {
    sim.run(bedtime_scheduler_main);
    EXPECT_FALSE(sim.state().bedtime_showing.load());
    EXPECT_FALSE(sim.slot_held());
}

// What the break scheduler would do to its flag, with its wake.
void set_break_showing(SchedulerSim& sim, bool showing) {
    sim.state().break_showing.store(showing);
    sim.state().notify_screen_change();
}

TEST(BedtimeScheduler, HotkeyClosesAndTheScreenComesBackEveryInterval) {
    SchedulerSim sim(bedtime_settings(), at_time(22, 0));
    sim.script_bedtime(hotkey_at(sim, "23:05"));
    sim.script_bedtime(hotkey_at(sim, "23:20:30"));
    sim.shutdown_at("23:40");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("23:00:00"), closed("23:05:00", "hotkey"),
                                                shown("23:20:00"), closed("23:20:30", "hotkey"),
                                                shown("23:35:30"), closed("23:40:00", "stopped")}));
}

TEST(BedtimeScheduler, WholeNightOfRepeatsEndsBeforeTheUntilHour) {
    SchedulerSim sim(bedtime_settings(), at_time(18, 0));
    sim.set_default_hotkey_after(5min);
    sim.shutdown_at("23:10", 1);
    run_bedtime(sim);
    Lines expected;
    for (int minutes = 23 * 60; minutes <= 26 * 60 + 40; minutes += 20) {
        char line[16];
        std::snprintf(line, sizeof line, "%s%02d:%02d:00", minutes >= 24 * 60 ? "+1 " : "",
                      minutes / 60 % 24, minutes % 60);
        expected.push_back(shown(line));
    }
    // 02:40 closed at 02:45: the next showing would start at the until hour itself.
    expected.push_back(shown("+1 23:00:00"));
    Lines shown_lines = sim.lines({Kind::Screen});
    std::erase_if(shown_lines, [](const std::string& l) { return l.find("closed") != l.npos; });
    EXPECT_EQ(shown_lines, expected);
}

TEST(BedtimeScheduler, SequencePostsAroundEachScreenAndWaitsInHalfMinutes) {
    SchedulerSim sim(bedtime_settings(), at_time(22, 59, 45));
    sim.script_bedtime(hotkey_at(sim, "23:05"));
    sim.shutdown_at("23:06:10");
    run_bedtime(sim);
    // The showing flag's two callbacks and the scheduler's own post after the screen.
    EXPECT_EQ(
        sim.lines({Kind::Post, Kind::Wait, Kind::Screen}),
        (Lines{"22:59:45 wait 15s", "23:00:00 post", shown("23:00:00"),
               closed("23:05:00", "hotkey"), "23:05:00 post", "23:05:00 post", "23:05:00 wait 30s",
               "23:05:30 wait 30s", "23:06:00 wait 30s -> woken 23:06:10"}));
}

struct LateCloseCase {
    const char* name;
    const char* closed_at;
    Lines screens;
};

class BedtimeLateClose : public testing::TestWithParam<LateCloseCase> {};

TEST_P(BedtimeLateClose, RepeatOnlyWhenItStartsBeforeTheUntilHour) {
    SchedulerSim sim(bedtime_settings(), at_time(2, 30));
    sim.script_bedtime(hotkey_at(sim, GetParam().closed_at));
    sim.script_bedtime(hotkey_at(sim, "03:00:30"));
    sim.shutdown_at("22:00");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), GetParam().screens);
}

INSTANTIATE_TEST_SUITE_P(
    Times, BedtimeLateClose,
    testing::Values(
        LateCloseCase{"At0244",
                      "02:44",
                      {shown("02:30:00"), closed("02:44:00", "hotkey"), shown("02:59:00"),
                       closed("03:00:30", "hotkey")}},
        LateCloseCase{"At0246", "02:46", {shown("02:30:00"), closed("02:46:00", "hotkey")}},
        LateCloseCase{"At0245", "02:45", {shown("02:30:00"), closed("02:45:00", "hotkey")}}),
    [](const testing::TestParamInfo<LateCloseCase>& info) { return info.param.name; });

TEST(BedtimeScheduler, AutoHideComesBackAnIntervalAfterHiding) {
    SchedulerSim sim(bedtime_settings("23:00", 3, 15, 60), at_time(22, 59));
    sim.shutdown_at("23:40");
    run_bedtime(sim);
    const std::string auto60 = " bedtime shown fade 60 auto 60 hotkey Ctrl+Shift+Q";
    EXPECT_EQ(sim.lines({Kind::Screen}),
              (Lines{"23:00:00" + auto60, closed("23:01:00", "auto-hide"), "23:16:00" + auto60,
                     closed("23:17:00", "auto-hide"), "23:32:00" + auto60,
                     closed("23:33:00", "auto-hide")}));
}

struct StartCase {
    const char* name;
    Settings settings;
    LocalDateTime start;
    const char* first_screen;
};

class BedtimeStart : public testing::TestWithParam<StartCase> {};

TEST_P(BedtimeStart, FirstScreen) {
    const StartCase& c = GetParam();
    SchedulerSim sim(c.settings, c.start);
    sim.set_default_hotkey_after(1min);
    sim.shutdown_at("12:00", 2);
    run_bedtime(sim);
    const Lines screens = sim.lines({Kind::Screen});
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.front().substr(0, screens.front().find(" bedtime")), c.first_screen);
}

INSTANTIATE_TEST_SUITE_P(
    Occurrences, BedtimeStart,
    testing::Values(
        StartCase{"InsideAfterMidnightShowsAtOnce", bedtime_settings(), at_time(0, 30), "00:30:00"},
        StartCase{"AfterTheUntilHourWaitsForTheEvening", bedtime_settings(), at_time(4, 0),
                  "23:00:00"},
        StartCase{"JustBeforeBedtime", bedtime_settings(), at_time(22, 59, 59), "23:00:00"},
        StartCase{"BedtimeAfterMidnightNotTheEveningBefore", bedtime_settings("01:00"),
                  at_time(22, 0), "+1 01:00:00"},
        StartCase{"BedtimeAfterMidnightInside", bedtime_settings("01:00"), at_time(2, 59, 59),
                  "02:59:59"},
        StartCase{"BedtimeAfterMidnightEnded", bedtime_settings("01:00"), at_time(3, 0),
                  "+1 01:00:00"},
        StartCase{"UntilHourAtBedtimeLastsADay", bedtime_settings("03:00", 3, 0), at_time(2, 59),
                  "02:59:00"},
        StartCase{"UntilHourAtBedtimeLastsADayNoon", bedtime_settings("03:00", 3, 0),
                  at_time(12, 0), "12:00:00"},
        StartCase{"UnparsableBedtimeCountsAs2300", bedtime_settings("half past ten"),
                  at_time(22, 40), "23:00:00"}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST(BedtimeScheduler, AFullDayOccurrenceIsShownOncePerDay) {
    SchedulerSim sim(bedtime_settings("03:00", 3, 0), at_time(12, 0));
    sim.set_default_hotkey_after(1min);
    sim.shutdown_at("12:00", 2);
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}),
              (Lines{shown("12:00:00"), closed("12:01:00", "hotkey"), shown("+1 03:00:00"),
                     closed("+1 03:01:00", "hotkey"), shown("+2 03:00:00"),
                     closed("+2 03:01:00", "hotkey")}));
}

TEST(BedtimeScheduler, ChangedBedtimeIsANewOccurrence) {
    SchedulerSim sim(bedtime_settings("23:00", 3, 0), at_time(22, 50));
    sim.script_bedtime(hotkey_at(sim, "23:05"));
    sim.change_settings_at("23:10", [](Settings& s) { s.bedtime_time = "23:30"; });
    sim.script_bedtime(hotkey_at(sim, "23:35"));
    // Only the latest occurrence is remembered: going back to 23:00 shows it once more.
    sim.change_settings_at("23:40", [](Settings& s) { s.bedtime_time = "23:00"; });
    sim.script_bedtime(hotkey_at(sim, "23:45"));
    sim.shutdown_at("12:00", 1);
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("23:00:00"), closed("23:05:00", "hotkey"),
                                                shown("23:30:00"), closed("23:35:00", "hotkey"),
                                                shown("23:40:00"), closed("23:45:00", "hotkey")}));
}

TEST(BedtimeScheduler, RequestAtNoonShowsWithoutRepeats) {
    SchedulerSim sim(bedtime_settings(), at_time(12, 0));
    sim.at("12:00:10", [&] { sim.state().request_bedtime(); });
    sim.script_bedtime(hotkey_at(sim, "12:05"));
    sim.shutdown_at("22:00");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("12:00:10"), closed("12:05:00", "hotkey")}));
}

TEST(BedtimeScheduler, RequestedScreenIgnoresDisabledBedtime) {
    Settings settings = bedtime_settings();
    settings.bedtime_enabled = false;
    SchedulerSim sim(settings, at_time(12, 0));
    sim.at("12:00:10", [&] { sim.state().request_bedtime(); });
    sim.change_settings_at("12:02", [](Settings& s) { s.language = "de"; });
    sim.script_bedtime(hotkey_at(sim, "12:05"));
    sim.shutdown_at("12:30");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("12:00:10"), closed("12:05:00", "hotkey")}));
}

TEST(BedtimeScheduler, RequestedScreenStaysWhenBedtimeIsSwitchedOff) {
    SchedulerSim sim(bedtime_settings(), at_time(12, 0));
    sim.at("12:00:10", [&] { sim.state().request_bedtime(); });
    sim.change_settings_at("12:02", [](Settings& s) { s.bedtime_enabled = false; });
    sim.script_bedtime(hotkey_at(sim, "12:05"));
    sim.shutdown_at("12:30");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("12:00:10"), closed("12:05:00", "hotkey")}));
}

TEST(BedtimeScheduler, RequestInsideTheOccurrenceRepeats) {
    SchedulerSim sim(bedtime_settings(), at_time(23, 30));
    sim.script_bedtime(hotkey_at(sim, "23:31"));  // the scheduled screen
    sim.at("23:40", [&] { sim.state().request_bedtime(); });
    sim.script_bedtime(hotkey_at(sim, "23:41"));
    sim.script_bedtime(hotkey_at(sim, "23:57"));
    sim.shutdown_at("23:59");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("23:30:00"), closed("23:31:00", "hotkey"),
                                                shown("23:40:00"), closed("23:41:00", "hotkey"),
                                                shown("23:56:00"), closed("23:57:00", "hotkey")}));
}

TEST(BedtimeScheduler, SwitchingOffEndsTheScheduledScreenAndTheSequence) {
    SchedulerSim sim(bedtime_settings(), at_time(22, 59));
    sim.change_settings_at("23:02", [](Settings& s) { s.bedtime_enabled = false; });
    // Switched on again the same night: the occurrence was handled.
    sim.change_settings_at("23:10", [](Settings& s) { s.bedtime_enabled = true; });
    sim.shutdown_at("22:00", 1);
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}),
              (Lines{shown("23:00:00"), closed("23:02:00", "disabled")}));
}

TEST(BedtimeScheduler, DisabledBedtimeRechecksEveryHalfMinute) {
    Settings settings = bedtime_settings();
    settings.bedtime_enabled = false;
    SchedulerSim sim(settings, at_time(23, 0));
    sim.change_settings_at("23:01:10", [](Settings& s) { s.bedtime_enabled = true; });
    sim.shutdown_at("23:02");
    run_bedtime(sim);
    EXPECT_EQ(
        sim.lines({Kind::Wait, Kind::Screen}),
        (Lines{"23:00:00 wait 30s", "23:00:30 wait 30s", "23:01:00 wait 30s -> woken 23:01:10",
               shown("23:01:10"), closed("23:02:00", "stopped")}));
}

TEST(BedtimeScheduler, BedtimeDuringABreakIsShownRightAfterIt) {
    SchedulerSim sim(bedtime_settings(), at_time(22, 58));
    sim.at("22:59:30", [&] { set_break_showing(sim, true); });
    sim.at("23:01:00", [&] { set_break_showing(sim, false); });
    sim.script_bedtime(hotkey_at(sim, "23:05"));
    sim.shutdown_at("23:10");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("23:01:00"), closed("23:05:00", "hotkey")}));
    const Lines waits = sim.lines({Kind::Wait});
    EXPECT_NE(std::find(waits.begin(), waits.end(), "23:00:00 wait 0.2s"), waits.end());
}

TEST(BedtimeScheduler, BreakLastingPastTheUntilHourLeavesNothingToShow) {
    SchedulerSim sim(bedtime_settings(), at_time(2, 59));
    sim.at("02:59:00", [&] { set_break_showing(sim, true); });
    sim.at("03:00:30", [&] { set_break_showing(sim, false); });
    sim.shutdown_at("22:00");
    run_bedtime(sim);
    EXPECT_TRUE(sim.lines({Kind::Screen}).empty());
}

TEST(BedtimeScheduler, RepeatWaitsForABreakToEnd) {
    SchedulerSim sim(bedtime_settings(), at_time(22, 59));
    sim.script_bedtime(hotkey_at(sim, "23:05"));
    sim.at("23:19", [&] { set_break_showing(sim, true); });
    sim.at("23:20:30", [&] { set_break_showing(sim, false); });
    sim.script_bedtime(hotkey_at(sim, "23:25"));
    sim.shutdown_at("23:30");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("23:00:00"), closed("23:05:00", "hotkey"),
                                                shown("23:20:30"), closed("23:25:00", "hotkey")}));
}

TEST(BedtimeScheduler, ARepeatPendingWhileTheComputerSleptIsNotShownInTheMorning) {
    SchedulerSim sim(bedtime_settings(), at_time(2, 30));
    sim.script_bedtime(hotkey_at(sim, "02:40"));
    sim.suspend(sim.clock("02:41"), sim.clock("08:00"));
    sim.shutdown_at("22:00");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("02:30:00"), closed("02:40:00", "hotkey")}));
    const Lines waits = sim.lines({Kind::Wait});
    EXPECT_NE(std::find(waits.begin(), waits.end(), "02:40:30 wait 30s (asleep until 08:00:00)"),
              waits.end());
}

TEST(BedtimeScheduler, ASleepThatEndsBeforeTheUntilHourStillGetsTheRepeat) {
    SchedulerSim sim(bedtime_settings(), at_time(2, 30));
    sim.script_bedtime(hotkey_at(sim, "02:40"));
    sim.script_bedtime(hotkey_at(sim, "02:59"));
    sim.suspend(sim.clock("02:41"), sim.clock("02:58"));
    sim.shutdown_at("22:00");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("02:30:00"), closed("02:40:00", "hotkey"),
                                                shown("02:58:00"), closed("02:59:00", "hotkey")}));
}

TEST(BedtimeScheduler, ARepeatWaitingForABreakThatEndsAfterTheUntilHourIsDropped) {
    SchedulerSim sim(bedtime_settings(), at_time(2, 30));
    sim.script_bedtime(hotkey_at(sim, "02:40"));
    sim.at("02:54", [&] { set_break_showing(sim, true); });
    sim.at("03:10", [&] { set_break_showing(sim, false); });
    sim.shutdown_at("22:00");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("02:30:00"), closed("02:40:00", "hotkey")}));
}

struct RepeatChangeCase {
    const char* name;
    std::function<void(Settings&)> change;
    Lines screens;
};

class BedtimeRepeatChange : public testing::TestWithParam<RepeatChangeCase> {};

TEST_P(BedtimeRepeatChange, WhileWaitingToRepeat) {
    SchedulerSim sim(bedtime_settings(), at_time(22, 59));
    sim.script_bedtime(hotkey_at(sim, "23:05"));
    sim.change_settings_at("23:10", GetParam().change);
    sim.script_bedtime(hotkey_at(sim, "23:21"));
    sim.shutdown_at("23:30");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), GetParam().screens);
}

const Lines kFirstScreenOnly{shown("23:00:00"), closed("23:05:00", "hotkey")};

INSTANTIATE_TEST_SUITE_P(
    Fields, BedtimeRepeatChange,
    testing::Values(
        RepeatChangeCase{"HotkeyKeepsTheRepeat",
                         [](Settings& s) { s.bedtime_hotkey = "Ctrl+Alt+B"; },
                         {shown("23:00:00"), closed("23:05:00", "hotkey"),
                          "23:20:00 bedtime shown fade 60 auto 0 hotkey Ctrl+Alt+B",
                          closed("23:21:00", "hotkey")}},
        RepeatChangeCase{"FadeKeepsTheRepeat",
                         [](Settings& s) { s.bedtime_fade_seconds = 5; },
                         {shown("23:00:00"), closed("23:05:00", "hotkey"),
                          "23:20:00 bedtime shown fade 5 auto 0 hotkey Ctrl+Shift+Q",
                          closed("23:21:00", "hotkey")}},
        RepeatChangeCase{"LanguageKeepsTheRepeat",
                         [](Settings& s) { s.language = "fr"; },
                         {shown("23:00:00"), closed("23:05:00", "hotkey"), shown("23:20:00"),
                          closed("23:21:00", "hotkey")}},
        RepeatChangeCase{"RepeatIntervalCancels",
                         [](Settings& s) { s.bedtime_reshow_minutes = 10; }, kFirstScreenOnly},
        RepeatChangeCase{"UntilHourCancels", [](Settings& s) { s.bedtime_reshow_until_hour = 4; },
                         kFirstScreenOnly},
        RepeatChangeCase{"DisablingCancels", [](Settings& s) { s.bedtime_enabled = false; },
                         kFirstScreenOnly}),
    [](const testing::TestParamInfo<RepeatChangeCase>& info) { return info.param.name; });

TEST(BedtimeScheduler, RequestWhileWaitingToRepeatIsServedAtOnce) {
    SchedulerSim sim(bedtime_settings(), at_time(22, 59));
    sim.script_bedtime(hotkey_at(sim, "23:05"));
    sim.at("23:10", [&] { sim.state().request_bedtime(); });
    sim.script_bedtime(hotkey_at(sim, "23:11"));
    sim.shutdown_at("23:20");
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("23:00:00"), closed("23:05:00", "hotkey"),
                                                shown("23:10:00"), closed("23:11:00", "hotkey")}));
}

TEST(BedtimeScheduler, FailedScreenIsNotRetried) {
    SchedulerSim sim(bedtime_settings(), at_time(22, 59));
    BedtimeScript fails;
    fails.window_fails = true;
    sim.script_bedtime(fails);
    sim.shutdown_at("22:00", 1);
    run_bedtime(sim);
    EXPECT_EQ(sim.lines({Kind::Screen}), (Lines{shown("23:00:00"), closed("23:00:00", "error")}));
}

TEST(BedtimeScheduler, NoSlotWithinTenMinutesEndsTheSequence) {
    SchedulerSim sim(bedtime_settings(), at_time(22, 59));
    sim.hold_screen_slot_until(sim.clock("23:30"));
    sim.shutdown_at("22:00", 1);
    run_bedtime(sim);
    EXPECT_TRUE(sim.lines({Kind::Screen}).empty());
    EXPECT_EQ(sim.lines({Kind::Slot}), (Lines{"23:10:00 slot not taken"}));
}

TEST(BedtimeScheduler, WaitWhileBreakShowingEndsOnShutdown) {
    SchedulerSim sim(bedtime_settings(), at_time(10, 0));
    sim.state().break_showing.store(true);
    sim.shutdown_at("10:00:01");
    EXPECT_FALSE(wait_while_break_showing(sim.state(), sim.env()));
    EXPECT_EQ(sim.wait_count(), 5);
    SchedulerSim idle(bedtime_settings(), at_time(10, 0));
    EXPECT_TRUE(wait_while_break_showing(idle.state(), idle.env()));
    EXPECT_EQ(idle.wait_count(), 0);
}

struct OccurrenceCase {
    ClockTime bedtime;
    std::uint32_t until_hour;
    LocalSeconds now_of_day;
    LocalSeconds start;  // relative to the day of `now`
    LocalSeconds end;
};

TEST(BedtimeOccurrence, StartsAtTheLatestBedtimeAndEndsAtTheFollowingUntilHour) {
    constexpr LocalSeconds h = 3600;
    constexpr LocalSeconds day = 19'793 * kSecondsPerDay;
    const OccurrenceCase cases[] = {
        {{23, 0}, 3, 23 * h + 30 * 60, 23 * h, kSecondsPerDay + 3 * h},
        {{23, 0}, 3, 2 * h, 23 * h - kSecondsPerDay, 3 * h},
        {{23, 0}, 3, 12 * h, 23 * h - kSecondsPerDay, 3 * h},
        {{23, 0}, 3, 23 * h, 23 * h, kSecondsPerDay + 3 * h},
        {{1, 0}, 3, 1 * h, 1 * h, 3 * h},
        {{1, 0}, 3, 0, h - kSecondsPerDay, 3 * h - kSecondsPerDay},
        {{3, 0}, 3, 3 * h, 3 * h, kSecondsPerDay + 3 * h},
        {{3, 0}, 3, 3 * h - 1, 3 * h - kSecondsPerDay, 3 * h},
        {{21, 30}, 23, 22 * h, 21 * h + 30 * 60, 23 * h},
        {{0, 0}, 0, 5 * h, 0, kSecondsPerDay},
    };
    for (const OccurrenceCase& c : cases) {
        const BedtimeOccurrence o = bedtime_occurrence(c.bedtime, c.until_hour, day + c.now_of_day);
        SCOPED_TRACE(testing::Message() << c.bedtime.hour << ":" << c.bedtime.minute << " until "
                                        << c.until_hour << " at " << c.now_of_day);
        EXPECT_EQ(o.start, day + c.start);
        EXPECT_EQ(o.end, day + c.end);
        EXPECT_EQ(o.day * kSecondsPerDay + minute_of_day(c.bedtime) * 60, o.start);
    }
}

TEST(BedtimeOccurrence, SecondsUntilTheNextBedtime) {
    constexpr LocalSeconds day = 19'793 * kSecondsPerDay;
    EXPECT_EQ(seconds_until_bedtime({23, 0}, day + 22 * 3600 + 59 * 60 + 45), 15);
    EXPECT_EQ(seconds_until_bedtime({23, 0}, day + 23 * 3600), kSecondsPerDay);
    EXPECT_EQ(seconds_until_bedtime({1, 0}, day + 23 * 3600), 2 * 3600);
}

}  // namespace
}  // namespace hushwell
