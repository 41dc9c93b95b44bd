#pragma once

#include <cstdint>

namespace brevolt {

// The option of a video system selector that a saved VideoSystem names: 0 PAL, 1 NTSC 23.976,
// 2 NTSC 29.97.
int VideoSystemOption(std::int16_t videoSystem);

// Frames per second of a video system option.
double FrameRateOf(int option);

}  // namespace brevolt
