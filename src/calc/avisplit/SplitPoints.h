#pragma once

#include <cstdint>
#include <optional>

namespace brevolt {

// Frames from one keyframe to the next for an encoder that sets one every `interval` seconds:
// the frame rate rounded to whole frames per second (25, 24 or 30), times the interval, taken
// down to a whole frame.
double KeyframeSpacing(double frameRate, double interval);

// Where `size` MB of an `aviSize` MB file of `frames` frames end, counting the file as growing in
// proportion to the frame number: taken down to a whole frame, then down to a multiple of the
// keyframe spacing. The size is multiplied in before the division; `aviSize` must not be 0.
double KeyframeCut(double frames, double size, double aviSize, double spacing);

// Whole keyframe spacings in the frame count; none when the spacing is 0 or the quotient leaves
// the 32-bit range.
std::optional<std::int32_t> KeyframeCount(std::int32_t frames, std::int32_t spacing);

}  // namespace brevolt
