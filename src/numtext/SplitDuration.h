// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace brevolt {

struct Duration {
    std::int32_t hours = 0;
    std::int32_t minutes = 0;  // 0 to 59
    double seconds = 0;        // below 60, fraction kept
};

// Splits a duration in seconds into whole hours, whole minutes and seconds. Whole seconds beyond
// the 32-bit range are clamped to 2147483647.
Duration SplitDuration(double seconds);

}  // namespace brevolt
