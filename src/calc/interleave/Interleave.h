// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brevolt {

// The interleave options of the Advanced dialog, in its order; InterlMode saves the index.
enum class InterleaveMode { Off, Time, PalFrames, FilmFrames, NtscFrames };

// The frames mode of a video system option, and the video system option of a frames mode (none
// for Off and Time).
InterleaveMode FramesModeOf(int videoSystem);
std::optional<int> VideoSystemOf(InterleaveMode mode);

// The mode the dialog opens on for a saved InterlMode and VideoSystem: a frames mode follows the
// video system; a mode that names no option, or a frames mode with a video system that names no
// frame rate, is Off.
InterleaveMode SavedInterleaveMode(std::int16_t interlMode, std::int16_t videoSystem);

// The range to which OK brings an interleave box, and which brevolt-calc accepts: milliseconds for
// Time, frames for the frames modes.
struct InterleaveRange {
    double min;
    double max;
};
inline constexpr InterleaveRange InterleaveTimeRange{40, 400000};
inline constexpr InterleaveRange InterleaveFramesRange{1, 10000};

// The AVI interleave overhead in KB per second for an interleave mode and the value of its box:
// 24 bytes for every interleave point. Off counts no interleaving.
double CalcInterlOverhead(InterleaveMode mode, double boxValue);

// The caption of a calculator's Interleaving indicator: "ON" when an overhead is counted.
std::string InterleavingWord(double overhead);

}  // namespace brevolt
