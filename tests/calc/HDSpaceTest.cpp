// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "calc/hdspace/HDSpace.h"

namespace brevolt {
namespace {

// Stands for the limit at which results are held instead of turning into infinity.
constexpr double Largest = std::numeric_limits<double>::max();

// 48,000 samples of four bytes are 192,000 bytes a second, and divided by 1,024 that is 187.5 KB.
TEST(HDSpace, AudioRatesInKBPerSecond) {
    EXPECT_EQ(Wav44AudioRateKB, 172.265625);
    EXPECT_EQ(Wav48AudioRateKB, 187.5);
    EXPECT_EQ(OtherAudioRateKB(224), 28);
    EXPECT_EQ(OtherAudioRateKB(0), 0);
}

struct SpaceCase {
    const char* name;
    double minutes, kbps, audioRateKB;
    double video, total;
};

TEST(HDSpace, VideoByBitrateAndTotal) {
    const std::vector<SpaceCase> cases = {
        {"defaults", 100, 910, Wav44AudioRateKB, 666.50390625, 1675.872802734375},
        {"48 kHz", 100, 910, Wav48AudioRateKB, 666.50390625, 1765.13671875},
        {"other audio at 224", 100, 910, 28, 666.50390625, 830.56640625},
        {"one minute", 1, 910, Wav44AudioRateKB, 6.6650390625, 16.75872802734375},
        {"no length", 0, 910, Wav44AudioRateKB, 0, 0},
        {"no bitrate, no audio", 100, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The computed video size, not the expected one, goes into the total, so the two functions
        // are tested as a chain. The total gets a small tolerance for the rounding of the longer
        // sum.
        const double video = VideoSizeWorking(c.minutes, c.kbps).sizeMB;
        EXPECT_DOUBLE_EQ(video, c.video);
        EXPECT_NEAR(TotalSpaceWorking(c.minutes, c.audioRateKB, video).totalMB, c.total, 1e-9);
    }
}

TEST(HDSpace, TheAudioIsAddedToAGivenVideoSize) {
    EXPECT_DOUBLE_EQ(TotalSpaceWorking(100, Wav48AudioRateKB, 550).totalMB, 1098.6328125 + 550);
    EXPECT_DOUBLE_EQ(TotalSpaceWorking(100, OtherAudioRateKB(224), 550).totalMB, 164.0625 + 550);
    // With no minutes the audio adds nothing and the given size comes back exactly.
    EXPECT_EQ(TotalSpaceWorking(0, Wav44AudioRateKB, 550).totalMB, 550);
}

TEST(HDSpace, ResultsBeyondTheRangeOfARealStayFinite) {
    EXPECT_EQ(VideoSizeWorking(1e300, 1e300).sizeMB, Largest);
    EXPECT_EQ(VideoSizeWorking(-1e300, 1e300).sizeMB, -Largest);
    // A bitrate too large to multiply still gives no video over no time.
    EXPECT_EQ(VideoSizeWorking(0, Largest).sizeMB, 0);
    // Each part is held at the limit before the sum, and so is the sum.
    EXPECT_EQ(TotalSpaceWorking(Largest, Wav48AudioRateKB, Largest).totalMB, Largest);
    EXPECT_EQ(TotalSpaceWorking(Largest, 0, 550).totalMB, 550);
    // The audio is held at -Largest, so adding Largest gives exactly 0 where infinities would give
    // NaN.
    EXPECT_EQ(TotalSpaceWorking(-Largest, Wav48AudioRateKB, Largest).totalMB, 0);
}

}  // namespace
}  // namespace brevolt
