// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/SplitDuration.h"

#include <algorithm>

#include "numtext/Finite.h"
#include "numtext/Rounding.h"

namespace brevolt {

Duration SplitDuration(double seconds) {
    seconds = Finite(seconds);
    const double whole = FloorInt(seconds);
    // The fraction is that of the duration itself, so a clamped duration still shows seconds
    // below 60.
    const double fraction = seconds - whole;
    const auto w = static_cast<std::int32_t>(std::clamp(whole, -2147483648.0, 2147483647.0));
    return Duration{w / 3600, (w % 3600) / 60, (w % 60) + fraction};
}

}  // namespace brevolt
