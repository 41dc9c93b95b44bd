// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calc/VideoSystems.h"
#include "calc/audio/AudioBitrate.h"
#include "calc/interleave/Interleave.h"
#include "calc/quick/LengthUnits.h"
#include "calc/quick/SizeUnits.h"
#include "calc/video/VideoBitrate.h"

namespace brevolt {
namespace {

// One row holds the six arguments of VideoBitrateWorking in the order it takes them, then the
// bitrate expected. The first row traces as 650 MB × 8192 kilobits / 6000 s = 887.467, less 128
// for the audio = 759.467.
struct VideoCase {
    const char* name;
    double cds, capacity, extra, length, overhead, audio;
    double result;
};

TEST(VideoBitrateWorking, SharesTheCDsOutOverTheLength) {
    // The overhead counts in kilobytes a second, so 0.05859375 costs 8 times that, 0.46875 kbit/s.
    // Extra space is taken off the capacity: 50 MB left gives 68.27, and less 128 the result is
    // negative and is returned as such. A length of zero gives 0 instead of a division by zero.
    const std::vector<VideoCase> cases = {
        {"one CD of 650 MB", 1, 650, 0, 100, 0, 128, 759.46666666666667},
        {"with the 400 ms interleave", 1, 650, 0, 100, 0.05859375, 128, 758.99791666666667},
        {"two CDs of 700 MB", 2, 700, 0, 100, 0, 128, 1783.4666666666667},
        {"extra space beyond the CD", 1, 650, 600, 100, 0, 128, -59.733333333333334},
        {"no audio", 1, 650, 0, 100, 0, 0, 887.46666666666667},
        {"no length gives no bitrate", 1, 650, 0, 0, 0, 128, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(
            VideoBitrateWorking(c.cds, c.capacity, c.extra, c.length, c.overhead, c.audio).result,
            c.result, 1e-9);
    }
}

// Pairs a bitrate with the words expected for it. The tests of the video and the audio wording
// share it.
struct RateCase {
    double result;
    const char* words;
};

TEST(VideoQualityWords, NamesTheBandWithLowerBoundsIncluded) {
    // Rows stand on a bound and just below one, such as 899.9 and 900, so a comparison changed
    // from >= to > fails here. Zero and negative rates give no words, and the top band includes
    // 6000 itself.
    const std::vector<RateCase> cases = {
        {-1, ""},
        {0, ""},
        {0.1, "Very Poor"},
        {499.99, "Very Poor"},
        {500, "Poor"},
        {700, "Medium-Poor"},
        {899.9, "Medium-Poor"},
        {900, "Average-Good"},
        {1100, "Very Good"},
        {1500, "Excellent"},
        {2500, "Maximum"},
        {6000, "Maximum"},
        {6000.5, "Max. setting is 6000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(VideoQualityWords(c.result), c.words);
    }
}

// The meaning of `box` depends on the mode: milliseconds for Time, a number of frames for the
// frame modes. `rate` is in kilobytes a second.
struct OverheadCase {
    InterleaveMode mode;
    double box;
    double rate;
};

// 1e-320 is above zero, so a test for zero lets it through, yet dividing by it overflows to
// infinity. The result has to stay the largest finite double in both kinds of mode.
TEST(CalcInterlOverhead, APeriodTooShortToDivideByGivesTheLargestOverhead) {
    EXPECT_EQ(CalcInterlOverhead(InterleaveMode::Time, 1e-320), std::numeric_limits<double>::max());
    EXPECT_EQ(CalcInterlOverhead(InterleaveMode::PalFrames, 1e-320),
              std::numeric_limits<double>::max());
}

TEST(CalcInterlOverhead, ChargesEachInterleavePoint) {
    using enum InterleaveMode;
    // Each interleave point costs 24 bytes. At 400 ms there are 2.5 points a second, so 60 / 1024
    // = 0.05859375; one PAL frame gives 25 points, 600 / 1024 = 0.5859375. Film and NTSC use
    // 23.976 and 29.97 frames. Off ignores the box.
    const std::vector<OverheadCase> cases = {
        {Off, 400, 0},
        {Time, 400, 0.05859375},
        {Time, 1000, 0.0234375},
        {PalFrames, 1, 0.5859375},
        {PalFrames, 10, 0.05859375},
        {FilmFrames, 1, 0.5619375},
        {NtscFrames, 1, 0.70242187500},
        {NtscFrames, 2, 0.351210937500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.box));
        EXPECT_NEAR(CalcInterlOverhead(c.mode, c.box), c.rate, 1e-12);
    }
}

TEST(InterleavingWord, IsOnOnlyForAnOverhead) {
    EXPECT_EQ(InterleavingWord(0.05859375), "ON");
    EXPECT_EQ(InterleavingWord(0), "OFF");
    EXPECT_EQ(InterleavingWord(-1), "OFF");
}

// The audio gets what the video leaves: (650 - 550) MB × 8192 / 6000 s = 136.533 kbit/s. The
// interleave overhead is taken off 8 times over, as for the video. A video larger than the target
// gives a negative rate, and a length of zero gives 0.
TEST(AudioBitrateWorking, FillsTheTargetBesideTheVideo) {
    EXPECT_NEAR(AudioBitrateWorking(650, 550, 100, 0).result, 136.53333333333333, 1e-9);
    EXPECT_DOUBLE_EQ(AudioBitrateWorking(650, 500, 64, 0).result, 320);
    EXPECT_NEAR(AudioBitrateWorking(650, 640, 43, 0).result, 31.751937984496124, 1e-9);
    EXPECT_NEAR(AudioBitrateWorking(650, 550, 100, 0.05859375).result, 136.0645833333333, 1e-9);
    EXPECT_LT(AudioBitrateWorking(500, 550, 100, 0).result, 0);
    EXPECT_EQ(AudioBitrateWorking(650, 550, 0, 0).result, 0);
}

TEST(SuggestedBitrateWords, NamesTheLowerBoundOfTheBand) {
    // The words name the band's lower bound, not the nearest bitrate: 55.9 is still 48kbps and
    // 319.9 still 256kbps. A positive rate below 32 has its own words, while zero or less gives
    // none.
    const std::vector<RateCase> cases = {
        {-5, ""},
        {0, ""},
        {0.3, "Inadequate Space"},
        {31.75, "Inadequate Space"},
        {32, "32kbps (Pathetic)"},
        {40, "40kbps (Pathetic)"},
        {55.9, "48kbps (Pathetic)"},
        {56, "56kbps (Very Poor)"},
        {95.99, "64kbps (Very Poor)"},
        {96, "96kbps (Poor)"},
        {112, "112kbps (Medium)"},
        {136.53, "128kbps (Good)"},
        {160, "160kbps (Very Good)"},
        {192, "192kbps (Excellent)"},
        {224, "224kbps (Excellent)"},
        {319.9, "256kbps (Excellent)"},
        {320, "320kbps (Maximum)"},
        {5000, "320kbps (Maximum)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(SuggestedBitrateWords(c.result), c.words);
    }
}

TEST(SizeLimit, EachUnitsLimitStandsFor1E20Bytes) {
    // 1e20 is 2^20 × 5^20, so dividing it by 1, 1024 or 1024² leaves a whole number that a double
    // holds exactly. That is why these three can be compared with EXPECT_EQ.
    for (SizeUnit unit : {SizeUnit::B, SizeUnit::KB, SizeUnit::MB})
        EXPECT_EQ(ConvertSize(SizeLimit(unit), unit, SizeUnit::B), 1e20);
    // Rounded up to a whole number of gigabytes: a little more.
    const double gigabytes = ConvertSize(SizeLimit(SizeUnit::GB), SizeUnit::GB, SizeUnit::B);
    EXPECT_GT(gigabytes, 1e20);
    // Rounding up adds less than one gigabyte, so a limit rounded by more than one step fails
    // here.
    EXPECT_LT(gigabytes, 1e20 + ConvertSize(1, SizeUnit::GB, SizeUnit::B));
}

// Factors of 1024 are powers of two, which change only a double's exponent here, so the results
// compare exactly: 734003200 / 1024² = 700.
TEST(ConvertSize, StepsBy1024BetweenUnits) {
    EXPECT_EQ(ConvertSize(1, SizeUnit::GB, SizeUnit::B), 1073741824);
    EXPECT_EQ(ConvertSize(734003200, SizeUnit::B, SizeUnit::MB), 700);
    EXPECT_EQ(ConvertSize(700, SizeUnit::MB, SizeUnit::GB), 0.68359375);
    EXPECT_EQ(ConvertSize(1.5, SizeUnit::KB, SizeUnit::KB), 1.5);
}

TEST(FrameRateOf, TheSavedSystemPicksTheRateAndAnyOtherIsPal) {
    // The numbers are the saved values of the setting. Those outside 0 to 2, negative ones
    // included, fall back to 25 frames a second.
    const std::vector<std::pair<std::int16_t, double>> cases = {
        {0, 25}, {1, 23.976}, {2, 29.97}, {3, 25}, {-1, 25}};
    for (auto [system, rate] : cases) {
        SCOPED_TRACE(system);
        EXPECT_EQ(FrameRateOf(VideoSystemOption(system)), rate);
    }
}

struct FramesCase {
    double minutes;
    double rate;
    double frames;
};

TEST(WholeFramesWorking, CutsTheDecimalProductDown) {
    // Frames are minutes × 60 × rate, cut down: 90.5 × 60 × 29.97 = 162737.1 gives 162737. The
    // product 0.29 × 60 × 25 is exactly 435 in decimal, but 0.29 has no exact binary form, so a
    // plain floating-point product cut down could lose a frame.
    const std::vector<FramesCase> cases = {
        {100, 25, 150000},      {100, 23.976, 143856}, {100, 29.97, 179820},
        {90.5, 29.97, 162737},  {0.29, 25, 435},       {0.03, 25, 45},
        {1234.56, 25, 1851840}, {100.001, 25, 150001}, {0.000003, 25, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minutes) + " at " + std::to_string(c.rate));
        EXPECT_EQ(WholeFramesWorking(c.minutes, c.rate).frames, c.frames);
    }
}

TEST(JoinMinutesWorking, CountsHoursMinutesAndSeconds) {
    // Seconds count as a fraction of a minute and may be negative: 1 h 40 min less 30 s is 99.5
    // minutes.
    EXPECT_EQ(JoinMinutesWorking(1, 30, 15).total, 90.25);
    EXPECT_EQ(JoinMinutesWorking(1, 40, -30).total, 99.5);
    // The way back from frames: 100000 / 25 = 4000 s, which is 66 minutes and 40 seconds.
    EXPECT_DOUBLE_EQ(FramesLengthWorking(100000, 25).minutes, 66 + 40.0 / 60);
}

}  // namespace
}  // namespace brevolt
