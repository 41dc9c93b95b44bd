// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "calc/VideoSystems.h"
#include "calc/avisplit/SplitPoints.h"

namespace brevolt {
namespace {

// Checks the arithmetic that places AVI split points on keyframes. A rate and an interval give a
// spacing in frames, sizes and that spacing give the frame of a cut, and further functions count
// whole spacings and match a frame rate to a video system. Each test but the one on overflow walks
// a table of named cases, with the name traced so that a failure tells its row. Expected doubles
// are compared exactly, so a change in the order of the arithmetic can fail a row.
constexpr double Largest = std::numeric_limits<double>::max();

TEST(KeyframeSpacingWorking, CountsWholeFramesPerSecondOfTheRoundedRate) {
    struct Case {
        const char* name;
        double rate, interval, spacing;
    };
    // The rate is rounded before it is multiplied: 23.976 becomes 24, and 24 × 10 is 240. The
    // product is then cut, not rounded: 25 × 0.5 is 12.5 and gives 12. 25 × Largest would be
    // infinite, so the result stops at the largest finite double.
    const std::vector<Case> cases = {
        {"PAL", 25, 10, 250},
        {"NTSC film rounds up to 24", 23.976, 10, 240},
        {"NTSC rounds up to 30", 29.97, 10, 300},
        {"one second", 29.97, 1, 30},
        {"no interval", 25, 0, 0},
        {"a fraction of a second is cut to whole frames", 25, 0.5, 12},
        {"beyond the range of a real", 25, Largest, Largest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyframeSpacingWorking(c.rate, c.interval).spacing, c.spacing);
    }
}

TEST(KeyframeCutWorking, TakesTheSizeDownToAWholeFrameThenToAKeyframe) {
    struct Case {
        const char* name;
        double frames, size, aviSize, spacing, cut;
    };
    // 150000 × 650 / 1300 is frame 75000. On 240-frame keyframes that is 312.5 spacings, so the
    // cut falls back to 312 × 240 = 74880. 1 MB is about 115 frames, less than one spacing, hence
    // 0.
    const std::vector<Case> cases = {
        {"half of the file at PAL", 150000, 650, 1300, 250, 75000},
        {"half of the file on 240-frame keyframes", 150000, 650, 1300, 240, 74880},
        {"a third of the file", 150000, 650, 1950, 250, 50000},
        {"less than one spacing cuts at the start", 150000, 1, 1300, 250, 0},
        {"the whole file", 150000, 1300, 1300, 250, 150000},
        // 11 * (15 / 11) is just below 15 in doubles; 11 * 15 / 11 is 15.
        {"the size is multiplied in before the division", 11, 15, 11, 1, 15},
        {"a spacing of 0 cuts at the start", 150000, 650, 1300, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyframeCutWorking(c.frames, c.size, c.aviSize, c.spacing).cut, c.cut);
    }
}

TEST(KeyframeCutWorking, StaysFiniteBeyondTheRangeOfAReal) {
    // The product of 1e400 is beyond a double, so the cut must be limited to a large finite value.
    const double cut = KeyframeCutWorking(1e200, 1e200, 1, 250).cut;
    EXPECT_TRUE(std::isfinite(cut));
    EXPECT_GT(cut, 1e300);
    // The tiny divisor overflows further, yet a spacing of 0 must still give 0 and not a NaN.
    EXPECT_EQ(KeyframeCutWorking(1e200, 1e200, 1e-200, 0).cut, 0);
}

TEST(KeyframeCount, IsTheWholeNumberOfSpacings) {
    struct Case {
        const char* name;
        std::int32_t frames, spacing;
        std::optional<std::int32_t> count;
    };
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    // Min / -1 would be 2147483648, one above Max, and such a signed division is undefined in C++,
    // as is a division by 0. Both must therefore yield no count.
    const std::vector<Case> cases = {
        {"PAL every 10 s", 150000, 250, 600},
        {"NTSC film every 10 s", 150000, 240, 625},
        {"a part spacing is not counted", 150249, 250, 600},
        {"no frames", 0, 250, 0},
        {"the largest count", Max, 1, Max},
        {"no spacing", 150000, 0, std::nullopt},
        {"a quotient beyond 32 bits", Min, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyframeCount(c.frames, c.spacing), c.count);
    }
}

TEST(VideoSystemOfRate, NamesTheSystemOfAFilesFrameRate) {
    struct Case {
        const char* name;
        double rate;
        std::optional<int> system;
    };
    // The tolerance must stay under 0.024, or 24 would match 24000 / 1001, about 23.976.
    const std::vector<Case> cases = {
        {"PAL", 25, 0},
        {"NTSC film as a file counts it", 24000.0 / 1001, 1},
        {"NTSC as a file counts it", 30000.0 / 1001, 2},
        {"within a hundredth", 25.009, 0},
        {"beyond it", 25.011, std::nullopt},
        {"film at 24", 24, std::nullopt},
        {"30 whole frames", 30, std::nullopt},
        {"no rate", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VideoSystemOfRate(c.rate), c.system);
    }
}

}  // namespace
}  // namespace brevolt
