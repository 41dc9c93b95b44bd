// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "numtext/Separators.h"

namespace brevolt {

// Value of the number at the start of the text after removing blanks; 0 when there is none.
// The decimal point is the regional decimal separator. Never fails.
double LeadingNumber(std::string_view text, const Separators& separators);

}  // namespace brevolt
