// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevolt {

// Whole frames from a length in minutes, step by step.
struct WholeFramesSteps {
    double minutes = 0;
    double frameRate = 0;
    double seconds = 0;
    double product = 0;  // frames, as binary arithmetic gives them
    double frames = 0;   // whole frames
};
WholeFramesSteps WholeFramesWorking(double minutes, double frameRate);

// A frame count as a length, step by step.
struct FramesLengthSteps {
    double frames = 0;
    double frameRate = 0;
    double seconds = 0;
    double minutes = 0;
};
FramesLengthSteps FramesLengthWorking(double frames, double frameRate);

// Hours, minutes and seconds joined, step by step.
struct JoinMinutesSteps {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
    double total = 0;  // minutes
};
JoinMinutesSteps JoinMinutesWorking(double hours, double minutes, double seconds);

}  // namespace brevolt
