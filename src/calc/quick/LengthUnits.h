#pragma once

namespace brevolt {

// The whole frames of a length in minutes at a frame rate, cut down.
double WholeFrames(double minutes, double frameRate);

// A frame count at a frame rate as a length in minutes.
double FramesToMinutes(double frames, double frameRate);

// Hours, minutes and seconds as one length in minutes.
double JoinMinutes(double hours, double minutes, double seconds);

}  // namespace brevolt
