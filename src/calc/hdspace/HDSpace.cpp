#include "calc/hdspace/HDSpace.h"

#include "numtext/Finite.h"

namespace brevolt {

double OtherAudioRateKB(double kbps) { return kbps / 8; }

// Lengths and bitrates near the largest real overflow: a result beyond the range of a real is the
// largest real of its sign, as the number helpers have it, so no inf or nan reaches the screen.
double VideoSizeByBitrate(double minutes, double kbps) {
    return Finite(minutes * (kbps * 60) / 8192);
}

double TotalSpaceMB(double minutes, double audioRateKB, double videoSizeMB) {
    return Finite(Finite(minutes * 60 * audioRateKB / 1024) + videoSizeMB);
}

}  // namespace brevolt
