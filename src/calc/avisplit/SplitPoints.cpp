#include "calc/avisplit/SplitPoints.h"

#include <cmath>
#include <limits>

#include "numtext/Finite.h"
#include "numtext/Rounding.h"

namespace brevolt {

double KeyframeSpacing(double frameRate, double interval) {
    // Halves away from zero, as the whole-number pattern rounds a rate.
    return FloorInt(std::round(frameRate) * interval);
}

double KeyframeCut(double frames, double size, double aviSize, double spacing) {
    return Finite(spacing * FloorInt(FloorInt(frames * size / aviSize) / spacing));
}

std::optional<std::int32_t> KeyframeCount(std::int32_t frames, std::int32_t spacing) {
    if (spacing == 0) return std::nullopt;
    // In 64 bits, so that the one quotient beyond the range (-2^31 by -1) is caught, not undefined.
    const std::int64_t count = std::int64_t{frames} / spacing;
    if (count > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(count);
}

}  // namespace brevolt
