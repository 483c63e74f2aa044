#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "overlay/overlay_decisions.h"

namespace hushwell {
namespace {

TEST(OverlayDecisions, NearestRoundsHalvesAwayFromZeroAndSaturates) {
    EXPECT_EQ(nearest_int(2.5), 3);
    EXPECT_EQ(nearest_int(-2.5), -3);
    EXPECT_EQ(nearest_int(3.49), 3);
    EXPECT_EQ(nearest_int(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(nearest_int(-1e12), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(nearest_int(std::nan("")), 0);
}

TEST(OverlayDecisions, BreakFadeIsAtMostHalfTheBreak) {
    EXPECT_DOUBLE_EQ(limit_break_fade(120.0, 90.0), 45.0);
    EXPECT_DOUBLE_EQ(limit_break_fade(10.0, 90.0), 10.0);
    EXPECT_DOUBLE_EQ(limit_break_fade(-1.0, 90.0), 0.0);
    EXPECT_DOUBLE_EQ(limit_break_fade(std::nan(""), 90.0), 0.0);
    EXPECT_DOUBLE_EQ(limit_break_fade(10.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(limit_bedtime_fade(-3.0), 0.0);
    EXPECT_DOUBLE_EQ(limit_bedtime_fade(60.0), 60.0);
}

TEST(OverlayDecisions, FadeInFollowsSmoothstep) {
    struct Case {
        double elapsed;
        double fade;
        int alpha;
    };
    const Case cases[] = {
        {0.0, 10.0, 0},
        {2.5, 10.0, 40},    // t = 0.25: (3 - 0.5) * 0.0625 = 0.15625 -> 39.8
        {5.0, 10.0, 128},   // s = 0.5 -> 127.5, halves away from zero
        {7.5, 10.0, 215},   // s = 0.84375 -> 215.2
        {10.0, 10.0, 255},
        {25.0, 10.0, 255},
        {0.0, 0.0, 255},    // no fade: opaque from the first frame
        {0.0, -4.0, 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fade_in_alpha(c.elapsed, c.fade), c.alpha) << c.elapsed << " of " << c.fade;
    }
}

TEST(OverlayDecisions, FadeOutIsLinearFromTheOpacityAtClosing) {
    EXPECT_EQ(fade_out_alpha(0.0, 255), 255);
    EXPECT_EQ(fade_out_alpha(0.3, 255), 128);
    EXPECT_EQ(fade_out_alpha(0.3, 100), 50);
    EXPECT_EQ(fade_out_alpha(0.6, 255), 0);
    EXPECT_EQ(fade_out_alpha(5.0, 255), 0);
    EXPECT_FALSE(fade_out_finished(0.59));
    EXPECT_TRUE(fade_out_finished(0.6));
}

TEST(OverlayDecisions, CountdownShowsRemainingSecondsRoundedUp) {
    struct Case {
        double remaining;
        const char* text;
    };
    const Case cases[] = {
        {90.0, "01:30"},  {89.001, "01:30"}, {89.0, "01:29"},  {5.0, "00:05"},
        {0.001, "00:01"}, {0.0, "00:00"},    {-2.0, "00:00"},  {599.5, "10:00"},
        {6000.0, "100:00"}, {7200.0, "120:00"}, {3600.0, "60:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(countdown_text(c.remaining), c.text) << c.remaining;
}

TEST(OverlayDecisions, ProgressIsTheRemainingFractionInThousandths) {
    EXPECT_EQ(progress_thousandths(90.0, 90.0), 1000);
    EXPECT_EQ(progress_thousandths(200.0, 90.0), 1000);
    EXPECT_EQ(progress_thousandths(45.0, 90.0), 500);
    EXPECT_EQ(progress_thousandths(0.0449, 90.0), 0);
    EXPECT_EQ(progress_thousandths(0.0451, 90.0), 1);
    EXPECT_EQ(progress_thousandths(0.0, 90.0), 0);
    EXPECT_EQ(progress_thousandths(10.0, 0.0), 0);
}

TEST(OverlayDecisions, RemainingIsNeverNegative) {
    EXPECT_DOUBLE_EQ(remaining_seconds(90.0, 30.5), 59.5);
    EXPECT_DOUBLE_EQ(remaining_seconds(90.0, 91.0), 0.0);
}

}  // namespace
}  // namespace hushwell
