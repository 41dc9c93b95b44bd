// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/interleave/Interleave.h"

#include <algorithm>
#include <array>

#include "calc/VideoSystems.h"
#include "numtext/Finite.h"
#include "text/Tr.h"

namespace brevolt {
namespace {

// The frames modes in the order of VideoSystems.
constexpr std::array<InterleaveMode, 3> FramesModes{
    InterleaveMode::PalFrames, InterleaveMode::FilmFrames, InterleaveMode::NtscFrames};
static_assert(FramesModes.size() == VideoSystems.size());

}  // namespace

InterleaveMode FramesModeOf(int videoSystem) {
    return FramesModes.at(static_cast<std::size_t>(videoSystem));
}

std::optional<int> VideoSystemOf(InterleaveMode mode) {
    const auto frames = std::ranges::find(FramesModes, mode);
    if (frames == FramesModes.end()) return std::nullopt;
    return static_cast<int>(frames - FramesModes.begin());
}

InterleaveMode SavedInterleaveMode(std::int16_t interlMode, std::int16_t videoSystem) {
    const auto mode = static_cast<InterleaveMode>(interlMode);
    if (interlMode < 0 || mode > InterleaveMode::NtscFrames) return InterleaveMode::Off;
    if (!VideoSystemOf(mode)) return mode;
    return NamesVideoSystem(videoSystem) ? FramesModeOf(videoSystem) : InterleaveMode::Off;
}

double CalcInterlOverhead(InterleaveMode mode, double boxValue) {
    const double perPoint = 24000.0 / 1024.0;
    if (mode == InterleaveMode::Off) return 0;
    const std::optional<int> system = VideoSystemOf(mode);
    const double period = system ? 1000.0 / FrameRateOf(*system) * boxValue : boxValue;
    // A period too short to divide by (a pasted 1e-320) gives the largest overhead, never an
    // infinity.
    return Finite(perPoint / period);
}

std::string InterleavingWord(double overhead) {
    //: The Interleaving indicator: an interleave overhead is counted.
    if (overhead > 0) return Tr("InterleavingWord", "ON");
    //: The Interleaving indicator: no interleave overhead is counted.
    return Tr("InterleavingWord", "OFF");
}

}  // namespace brevolt
