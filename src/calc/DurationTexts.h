// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "numtext/Separators.h"

namespace brevolt {

// A length in seconds as the calculators' hours, minutes and seconds show it.
struct DurationTexts {
    std::string hours;
    std::string minutes;
    std::string seconds;  // two decimals
};

// Whole seconds beyond 32 bits (from a hand-edited MovieLength) are clamped to 2147483647.
DurationTexts DurationTextsOf(double seconds, const Separators& separators);

}  // namespace brevolt
