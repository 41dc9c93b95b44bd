#pragma once

#include <string>

namespace brevolt {

// The decimal and grouping separators of the user's regional number settings. The app reads them
// once at start-up and hands them to the core; the default is the reference setting.
struct Separators {
    std::string decimal = ".";
    std::string grouping = ",";
};

}  // namespace brevolt
