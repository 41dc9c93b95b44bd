// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numtext/Separators.h"

namespace brevolt::test {

// Separators shared by the number tests: the defaults, with a decimal point and grouping comma,
// and the reverse.
inline const Separators Reference{};
inline const Separators DecimalComma{",", "."};

}  // namespace brevolt::test
