#include "calc/VideoSystems.h"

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

}  // namespace brevolt
