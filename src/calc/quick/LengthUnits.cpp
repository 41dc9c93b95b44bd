// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/quick/LengthUnits.h"

#include "numtext/Rounding.h"

namespace brevolt {

// Does the arithmetic between minutes, frames and a split time, and returns the operands and
// intermediate values beside each result, so that a working can print what was really computed.
WholeFramesSteps WholeFramesWorking(double minutes, double frameRate) {
    WholeFramesSteps s{.minutes = minutes, .frameRate = frameRate};
    s.seconds = minutes * 60;
    s.product = s.seconds * frameRate;
    // Cut at the decimal product: 0.29 minutes at 25 fps are 435 frames, though binary
    // arithmetic gives 434.99999999999994.
    s.frames = FloorInt(RoundTo15Digits(s.product));
    return s;
}

// 135375 frames at 25 frames/s give 5415 s, then 90.25 min. The rate must not be 0, as it is the
// divisor.
FramesLengthSteps FramesLengthWorking(double frames, double frameRate) {
    FramesLengthSteps s{.frames = frames, .frameRate = frameRate};
    s.seconds = frames / frameRate;
    s.minutes = s.seconds / 60;
    return s;
}

// Nothing is carried or limited: 75 seconds simply count as 1.25 minutes.
JoinMinutesSteps JoinMinutesWorking(double hours, double minutes, double seconds) {
    return {.hours = hours,
            .minutes = minutes,
            .seconds = seconds,
            .total = (hours * 60 + minutes) + seconds / 60};
}

}  // namespace brevolt
