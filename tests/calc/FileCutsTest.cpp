// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "calc/avisplit/FileCuts.h"

namespace brevolt {
namespace {

// A file of 600 frames at 25 fps and 1,000,000 bytes, with keyframes at irregular frames.
FileKeyframes File() {
    // The two lists run in parallel: frame 250 starts at byte 300000. The first keyframe starts at
    // byte 4096, yet a first segment counts from byte 0, and the last one runs to fileBytes.
    return {.frames = {0, 100, 250, 300, 500},
            .bytes = {4096, 100000, 300000, 360000, 700000},
            .fileBytes = 1000000,
            .frameCount = 600,
            .frameRate = 25};
}

TEST(FileCutsOf, PutsEachCutOnAKeyframeAndGivesEachSegmentItsBytes) {
    using Segments = std::vector<std::pair<std::int64_t, std::int64_t>>;  // frame, bytes
    // Each cut has the size limit of the segment that ends there. The segment after the last cut
    // has no limit, so the results hold one entry more than the cuts that were kept.
    struct Case {
        const char* name;
        std::vector<double> cuts, sizesMB;
        Segments segments;
    };
    // For a cut at 320 the keyframe before it is 300, at byte 360000. That is above 0.3 MB, so the
    // cut steps back to 250, at 300000. In the three-segment row the second segment starts at byte
    // 100000: keyframe 500 would give it 600000 bytes, so it ends at 300 with 260000.
    const std::vector<Case> cases = {
        {"on the last keyframe at or before the cut", {260}, {1}, {{0, 300000}, {250, 700000}}},
        {"on a cut that is a keyframe", {300}, {1}, {{0, 360000}, {300, 640000}}},
        {"back while the segment holds more than its size",
         {320},
         {0.3},
         {{0, 300000}, {250, 700000}}},
        {"on the first keyframe after the start when none fits",
         {320},
         {0.05},
         {{0, 100000}, {100, 900000}}},
        {"three segments, the second from the first's keyframe",
         {120, 520},
         {1, 0.5},
         {{0, 100000}, {100, 260000}, {300, 640000}}},
        {"a cut with no keyframe after its segment's start is dropped",
         {520, 590},
         {1, 1},
         {{0, 700000}, {500, 300000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Segments segments;
        for (const FileCut& cut : FileCutsOf(File(), c.cuts, c.sizesMB)) {
            segments.emplace_back(cut.frame, cut.segmentBytes);
            EXPECT_DOUBLE_EQ(cut.seconds, static_cast<double>(cut.frame) / 25);
        }
        EXPECT_EQ(segments, c.segments);
    }
}

// Both lists are cleared together to keep them parallel. With no keyframe to cut on, the cut at
// 300 is dropped and the one segment holds all the bytes.
TEST(FileCutsOf, LeavesTheWholeFileToOneSegmentWithoutKeyframes) {
    FileKeyframes file = File();
    file.frames.clear();
    file.bytes.clear();
    const std::vector<FileCut> cuts = FileCutsOf(file, {300}, {1});
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].segmentBytes, 1000000);
}

TEST(KeyframeIntervalOf, TakesTheLargestGapInWholeSecondsRoundedUp) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> frames;
        std::int64_t count;
        double rate;
        std::optional<double> seconds;
    };
    // The largest gap in the first row is 300 to 500: 200 / 25 = 8 s. For NTSC film 240 frames
    // last 10.01 s, which would round up to 11, so the rate is first taken as 24. The stretch to
    // the end counts as a gap: 990 / 25 = 39.6 gives 40.
    const std::vector<Case> cases = {
        {"the largest gap between keyframes", {0, 100, 250, 300, 500}, 600, 25, 8},
        {"NTSC film counts 24 frames a second", {0, 240, 480}, 720, 24000.0 / 1001, 10},
        {"a fraction of a second rounds up", {0, 251}, 300, 25, 11},
        {"the stretch after the last keyframe counts", {0, 10}, 1000, 25, 40},
        {"at least a second", {0, 1, 2, 3}, 4, 25, 1},
        {"none without a keyframe", {}, 600, 25, std::nullopt},
        {"none without a frame rate", {0, 100}, 600, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The byte offsets are all zero because the interval depends on frames alone, but their
        // list keeps the length of the frame list.
        const FileKeyframes file{.frames = c.frames,
                                 .bytes = std::vector<std::int64_t>(c.frames.size()),
                                 .fileBytes = 1000000,
                                 .frameCount = c.count,
                                 .frameRate = c.rate};
        EXPECT_EQ(KeyframeIntervalOf(file), c.seconds);
    }
}

}  // namespace
}  // namespace brevolt
