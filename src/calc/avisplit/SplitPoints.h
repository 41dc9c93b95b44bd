// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "numtext/Separators.h"

namespace brevolt {

// The largest frame count and keyframe interval (seconds) of a split: the window brings a larger
// one down within it, brevolt-calc refuses it.
inline constexpr double SplitFramesLimit = 99999999;
inline constexpr double KeyframeIntervalLimit = 100;

// The keyframe spacing step by step.
struct KeyframeSpacingSteps {
    double frameRate = 0;
    double interval = 0;   // seconds
    double wholeRate = 0;  // frames per second, rounded
    double spacing = 0;    // frames
};

// Frames from one keyframe to the next for an encoder that sets one every `interval` seconds:
// the frame rate rounded to whole frames per second (25, 24 or 30), times the interval, taken
// down to a whole frame.
KeyframeSpacingSteps KeyframeSpacingWorking(double frameRate, double interval);

// A cut step by step.
struct KeyframeCutSteps {
    double frames = 0;
    double size = 0;     // MB
    double aviSize = 0;  // MB
    double spacing = 0;
    double reached = 0;    // the whole frame at which the size is reached
    double keyframes = 0;  // whole keyframe spacings before it
    double cut = 0;
};

// Where `size` MB of an `aviSize` MB file of `frames` frames end, counting the file as growing in
// proportion to the frame number: taken down to a whole frame, then down to a multiple of the
// keyframe spacing. The size is multiplied in before the division; `aviSize` must not be 0.
KeyframeCutSteps KeyframeCutWorking(double frames, double size, double aviSize, double spacing);

// Whole keyframe spacings in the frame count; none when the spacing is 0 or the quotient leaves
// the 32-bit range.
std::optional<std::int32_t> KeyframeCount(std::int32_t frames, std::int32_t spacing);
// The same of a frame count and a spacing as reals, each rounded to 32 bits; none when either
// leaves the range.
std::optional<std::int32_t> KeyframeCountOf(double frames, double spacing);

// What the split reads from the window's boxes. A leading value is the number that a box's text
// begins with: it differs from the value only while a pasted text is not yet cleaned.
struct SplitInputs {
    bool three = false;  // three segments, else two
    double aviSize = 0;
    double aviSizeLeading = 0;
    double frames = 0;
    double size1 = 0;
    double size1Leading = 0;
    double size2 = 0;
    double size2Leading = 0;
    double spacing = 0;
};

// Why the deletion table is empty.
enum class SplitRefusal {
    None,
    SegmentsTooLarge,  // the segments need more than the AVI
    AviHasNoSize,      // an AVI of 0 MB has no frame at which a size is reached
};

// One segment after the cuts: its frames and the MB they take, the file counting as growing in
// proportion to the frame number, beside the MB asked for it (the size given, or what is left
// for the last segment). The cuts snap down to keyframes, so the last segment may be larger.
struct SegmentSteps {
    double frames = 0;
    double mb = 0;
    double askedMB = 0;
    bool larger = false;  // more frames than the asked MB's share of them
};

// The deletion table step by step: the size left for the last segment, the cuts, and the
// entries, two per selection range, row by row (#1 second range, #2 first and second, #3 first).
struct SplitTable {
    SplitInputs inputs{};
    double used = 0;  // MB of the segments given
    double left = 0;  // MB left for the last segment
    bool leftShown = true;
    SplitRefusal refusal = SplitRefusal::None;
    KeyframeCutSteps first{};   // the first frame of segment 2
    KeyframeCutSteps second{};  // the length of segment 2, with three segments
    double secondCut = 0;       // the first frame of segment 3
    // Each segment in order; none when the table is refused or the AVI has no frames.
    std::vector<SegmentSteps> segments{};
    // Four entries with two segments, eight with three; a negative entry shows empty.
    std::vector<std::optional<double>> entries{};
};

SplitTable SplitWorking(const SplitInputs& inputs);

// A segment of a table whose cuts leave it no frame: its copy would delete the whole AVI. Its
// number counts from 1; it would start and end at the same frame.
struct EmptySegment {
    int number = 0;
    double frame = 0;
};
// The first such segment; none when every segment holds a frame or the table is refused.
std::optional<EmptySegment> EmptySegmentOf(const SplitTable& table);

// The texts of the table's entries in their boxes; the ends of the second ranges repeat the
// frame count's own text.
std::vector<std::string> SplitEntryTexts(const SplitTable& table, const std::string& framesText,
                                         const Separators& separators);

}  // namespace brevolt
