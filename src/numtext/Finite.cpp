// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/Finite.h"

#include <cmath>
#include <limits>

namespace brevolt {

// Replaces NaN and infinities, taking the sign from the infinity; finite values pass through
// unchanged.
double Finite(double value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

}  // namespace brevolt
