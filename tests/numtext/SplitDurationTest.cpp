// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "numtext/SplitDuration.h"

namespace brevolt {
namespace {

// Pins how SplitDuration cuts a number of seconds into whole hours, whole minutes and a rest that
// keeps its fraction.
struct Case {
    double seconds;
    Duration expected;
};

TEST(SplitDuration, CutsHoursAndMinutesDownAndKeepsTheFraction) {
    // 6000.52 is 3600 for one hour, 2400 for 40 minutes and 0.52 left over. Nothing is rounded up,
    // so 3599.999 stays below the hour. The clamped 2147483647 is 596523 hours and 847 seconds,
    // which is 14 minutes and 7 seconds.
    const std::vector<Case> cases = {
        {6000, {1, 40, 0}},      {6000.52, {1, 40, 0.52}},    {5430, {1, 30, 30}},
        {59.5, {0, 0, 59.5}},    {3599.999, {0, 59, 59.999}}, {0, {0, 0, 0}},
        {1e12, {596523, 14, 7}},  // whole seconds clamped to 2147483647
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const Duration d = SplitDuration(c.seconds);
        EXPECT_EQ(d.hours, c.expected.hours);
        EXPECT_EQ(d.minutes, c.expected.minutes);
        // Taking the whole part off a double leaves a small binary error in the fraction, so the
        // seconds are compared with a tolerance.
        EXPECT_NEAR(d.seconds, c.expected.seconds, 1e-9);
    }
}

}  // namespace
}  // namespace brevolt
