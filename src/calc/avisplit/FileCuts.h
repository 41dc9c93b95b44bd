// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "media/MediaFacts.h"

namespace brevolt {

// The keyframes of a file, as brevolt-calc probe lists them: plain data, so that the window that
// reads the probe's JSON computes the same cuts.
struct FileKeyframes {
    std::vector<std::int64_t> frames;  // each keyframe's frame number, rising
    std::vector<std::int64_t> bytes;   // where each keyframe starts in the file
    std::int64_t fileBytes = 0;
    std::int64_t frameCount = 0;
    double frameRate = 0;
};

// The video's keyframes as the split reads them from what the probe says of a file; none without
// video.
FileKeyframes KeyframesOf(const MediaFacts& file);

// One segment of a split on the file's own keyframes: the keyframe it starts on (frame 0 for the
// first) and the bytes from there to where the next one starts, the first with the file's header
// and the last to the end of the file.
struct FileCut {
    std::int64_t frame = 0;
    double seconds = 0;
    std::int64_t segmentBytes = 0;
};

// The split's cuts moved onto the file's keyframes: each cut on the last keyframe at or before its
// computed frame, and further back while the segment before it holds more bytes than its size
// allows (`segmentMB`, 1 MB = 1,048,576 bytes), though never onto the segment's own start; where
// no keyframe fits, the first one after that start. The last segment takes the rest of the file.
// A cut with no keyframe after the segment's start is dropped, with the segments after it.
std::vector<FileCut> FileCutsOf(const FileKeyframes& file, const std::vector<double>& cutFrames,
                                const std::vector<double>& segmentMB);

// The largest stretch of the file without a keyframe, from one to the next or from the last one
// to the end, in seconds at the frame rate rounded to whole frames per second (as the split's
// keyframe spacing counts them), rounded up to a whole second and at least 1; none without a
// keyframe or a frame rate.
std::optional<double> KeyframeIntervalOf(const FileKeyframes& file);

}  // namespace brevolt
