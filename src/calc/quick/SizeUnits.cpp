// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/quick/SizeUnits.h"

namespace brevolt {

double SizeLimit(SizeUnit unit) {
    switch (unit) {
        case SizeUnit::B:
            return 1e20;
        case SizeUnit::KB:
            return 97656250000000000;
        case SizeUnit::MB:
            return 95367431640625;
        case SizeUnit::GB:
            break;
    }
    return 93132257462;
}

double ConvertSize(double value, SizeUnit from, SizeUnit to) {
    // One step of 1024 at a time, each exact, as the fields convert between neighbours.
    for (int step = static_cast<int>(from); step < static_cast<int>(to); ++step) value /= 1024;
    for (int step = static_cast<int>(from); step > static_cast<int>(to); --step) value *= 1024;
    return value;
}

}  // namespace brevolt
