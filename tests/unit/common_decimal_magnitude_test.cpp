/*
 * Sizes numbers from their decimal text, including ones such as 1e400 and 5e-400 that a double
 * cannot hold, and checks that absurd exponents still give a usable result.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/decimal_magnitude.h"

namespace hushwell {
namespace {

struct MagnitudeCase {
    std::string text;
    long long expected;
};

TEST(DecimalMagnitude, IsTheLeadingDigitsPowerOfTenPlusOne) {
    // 12.5e-3 is 0.0125, whose leading digit stands for 10^-2, so the result is -2 + 1 = -1.
    const MagnitudeCase cases[] = {
        {"1.5", 1},       {"9", 1},        {"10", 2},
        {"0.5", 0},       {"0.005", -2},   {"-0.005", -2},
        {"+250", 3},      {"1e2", 3},      {"1E+2", 3},
        {"12.5e-3", -1},  {"0.0001e4", 1}, {"000.1", 0},
        {"5e-400", -399}, {"1e400", 401},  {std::string(400, '9'), 400},
    };
    for (const MagnitudeCase& c : cases) {
        EXPECT_EQ(decimal_magnitude(c.text), c.expected) << c.text;
    }
}

TEST(DecimalMagnitude, SaturatesInsteadOfOverflowing) {
    const long long huge = decimal_magnitude("1e99999999999999999999999999");
    const long long tiny = decimal_magnitude("1e-99999999999999999999999999");
    EXPECT_GT(huge, 1'000'000'000);
    EXPECT_LT(tiny, -1'000'000'000);
}

}  // namespace
}  // namespace hushwell
