// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "numtext/Separators.h"

namespace brevolt {

// General text of a value with at most 15 significant digits (halves away from zero); exponent
// form when the first significant digit's power of ten is 15 or more, or -5 or less.
std::string NumberText(double value, const Separators& separators);

// Plain decimal text of an integer.
std::string IntegerText(std::int32_t value);

}  // namespace brevolt
