// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "numtext/Separators.h"

namespace brevolt {

// Lays a value out by a pattern of "0" (digit always shown), "#" (digit shown when significant)
// and "." (the decimal separator, always shown when present): "#", "#0.###", "00.00", "#.#"...
std::string FormatPattern(double value, std::string_view pattern, const Separators& separators);

}  // namespace brevolt
