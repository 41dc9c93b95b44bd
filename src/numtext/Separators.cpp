// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/Separators.h"

#include <utility>

namespace brevolt {

// Clears a grouping separator equal to the decimal one; when empty, TextScan never matches it.
Separators RegionalSeparators(std::string decimal, std::string grouping) {
    if (grouping == decimal) grouping.clear();
    return {std::move(decimal), std::move(grouping)};
}

}  // namespace brevolt
