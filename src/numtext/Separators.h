// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace brevolt {

// The decimal and grouping separators of the user's regional number settings. The app reads them
// once at start-up and hands them to the core; the default is the reference setting.
struct Separators {
    std::string decimal = ".";
    std::string grouping = ",";
};

// The separators of a regional setting from those its locale names. A grouping separator that is
// missing or the same as the decimal separator groups nothing: "1,234,5" could not be read back.
Separators RegionalSeparators(std::string decimal, std::string grouping);

}  // namespace brevolt
