// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brevolt {

// What the windows and brevolt-calc know of one video system.
struct VideoSystemRow {
    const char* caption;        // the System option: "PAL"
    const char* framesCaption;  // the Advanced dialog's frames option: "PAL 25 fps"
    const char* word;           // brevolt-calc's --system and --interleave word: "pal"
    double frameRate;           // frames per second
};

// The video systems in the order of the System options; a saved VideoSystem is the index.
inline constexpr std::array<VideoSystemRow, 3> VideoSystems{{
    {"PAL", "PAL 25 fps", "pal", 25},
    {"NTSC 23.976", "NTSC 23.976 fps", "ntsc-film", 23.976},
    {"NTSC 29.97", "NTSC 29.97 fps", "ntsc", 29.97},
}};

// How far a media file's frame rate may be from a system's and still be that system's: a file
// counts NTSC's 24000/1001 as 23.976023…, the windows as 23.976.
inline constexpr double FrameRateTolerance = 0.01;

// The video system whose frame rate a file's is; none when it is none of them.
std::optional<int> VideoSystemOfRate(double frameRate);

// Whether a saved VideoSystem names a video system.
bool NamesVideoSystem(std::int16_t videoSystem);
// The option of a video system selector that a saved VideoSystem names, PAL for any other value.
int VideoSystemOption(std::int16_t videoSystem);

// Frames per second of a video system option.
double FrameRateOf(int option);

// The captions of a System option array, one a video system.
std::vector<std::string> VideoSystemCaptions();

}  // namespace brevolt
