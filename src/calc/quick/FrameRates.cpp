#include "calc/quick/FrameRates.h"

#include "numtext/Rounding.h"

namespace brevolt {

int VideoSystemOption(std::int16_t videoSystem) {
    // Only a hand-edited settings file holds another value; PAL is the program's default.
    return videoSystem >= 0 && videoSystem <= 2 ? videoSystem : 0;
}

double FrameRateOf(int option) {
    switch (option) {
        case 1:
            return 23.976;
        case 2:
            return 29.97;
        default:
            return 25;
    }
}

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
