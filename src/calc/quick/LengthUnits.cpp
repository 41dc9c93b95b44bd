#include "calc/quick/LengthUnits.h"

#include "numtext/Rounding.h"

namespace brevolt {

double WholeFrames(double minutes, double frameRate) {
    // Cut at the decimal product: 0.29 minutes at 25 fps are 435 frames, though binary
    // arithmetic gives 434.99999999999994.
    return FloorInt(RoundTo15Digits((minutes * 60) * frameRate));
}

double FramesToMinutes(double frames, double frameRate) { return (frames / frameRate) / 60; }

double JoinMinutes(double hours, double minutes, double seconds) {
    return (hours * 60 + minutes) + seconds / 60;
}

}  // namespace brevolt
