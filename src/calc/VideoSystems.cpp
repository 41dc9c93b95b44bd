// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/VideoSystems.h"

#include <cmath>

namespace brevolt {

// Translates between frame rates, saved settings and indexes into the VideoSystems table. A rate
// matches the first row within the tolerance: 24 fps is 0.024 away from 23.976 and so matches
// none.
std::optional<int> VideoSystemOfRate(double frameRate) {
    for (std::size_t i = 0; i < VideoSystems.size(); ++i)
        if (std::fabs(frameRate - VideoSystems[i].frameRate) < FrameRateTolerance)
            return static_cast<int>(i);
    return std::nullopt;
}

bool NamesVideoSystem(std::int16_t videoSystem) {
    return videoSystem >= 0 && static_cast<std::size_t>(videoSystem) < VideoSystems.size();
}

int VideoSystemOption(std::int16_t videoSystem) {
    // Only a hand-edited settings file holds another value; PAL is the program's default.
    return NamesVideoSystem(videoSystem) ? videoSystem : 0;
}

// An option outside the table throws std::out_of_range, so pass a saved value through
// VideoSystemOption first.
double FrameRateOf(int option) {
    return VideoSystems.at(static_cast<std::size_t>(option)).frameRate;
}

std::vector<std::string> VideoSystemCaptions() {
    std::vector<std::string> captions;
    for (const VideoSystemRow& system : VideoSystems) captions.emplace_back(system.caption);
    return captions;
}

}  // namespace brevolt
