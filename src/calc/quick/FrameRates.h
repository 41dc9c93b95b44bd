#pragma once

#include <cstdint>

namespace brevolt {

// The option of the video system selector that a saved VideoSystem names: 0 PAL, 1 NTSC 23.976,
// 2 NTSC 29.97.
int VideoSystemOption(std::int16_t videoSystem);

// Frames per second of a video system option.
double FrameRateOf(int option);

// The whole frames of a length in minutes at a frame rate, cut down.
double WholeFrames(double minutes, double frameRate);

// A frame count at a frame rate as a length in minutes.
double FramesToMinutes(double frames, double frameRate);

// Hours, minutes and seconds as one length in minutes.
double JoinMinutes(double hours, double minutes, double seconds);

}  // namespace brevolt
