// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "numtext/Separators.h"

namespace brevolt {

// A value for people to read: rounded to at most `decimals` places (halves away from zero, on its
// 15-digit decimal form), trailing zeros of the fraction dropped, and the integer digits grouped
// in threes: 665600 reads "665,600" and 887.4666 with 2 places "887.47". From 1E+15 on, where
// digits stop being read one by one, the value has the exponent form of NumberText.
std::string GroupedNumber(double value, int decimals, const Separators& separators);

}  // namespace brevolt
