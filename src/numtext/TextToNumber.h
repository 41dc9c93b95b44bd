// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "numtext/Separators.h"

namespace brevolt {

// Strict conversion: the whole text must be a number (blanks around it allowed, grouping
// separators between integer digits allowed). Empty when it is not.
std::optional<double> TextToNumber(std::string_view text, const Separators& separators);

// True exactly when TextToNumber succeeds on the text.
bool IsNumberText(std::string_view text, const Separators& separators);

}  // namespace brevolt
