#include "calc/interleave/Interleave.h"

#include "numtext/Finite.h"

namespace brevolt {

double CalcInterlOverhead(int mode, double boxValue) {
    const double perPoint = 24000.0 / 1024.0;
    double period = 0;
    switch (mode) {
        case 1:
            period = boxValue;
            break;
        case 2:
            period = 1000.0 / 25 * boxValue;
            break;
        case 3:
            period = 1000.0 / 23.976 * boxValue;
            break;
        case 4:
            period = 1000.0 / 29.97 * boxValue;
            break;
        default:
            return 0;
    }
    // A period too short to divide by (a pasted 1e-320) gives the largest overhead, never an
    // infinity.
    return Finite(perPoint / period);
}

std::string InterleavingWord(double overhead) { return overhead > 0 ? "ON" : "OFF"; }

}  // namespace brevolt
