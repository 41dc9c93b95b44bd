// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/hdspace/HDSpace.h"

#include "numtext/Finite.h"

namespace brevolt {

double OtherAudioRateKB(double kbps) { return kbps / 8; }

AudioRateSteps AudioRateWorking(AudioSource source, double kbps) {
    switch (source) {
        case AudioSource::Wav44:
            return {.source = source, .rateKB = Wav44AudioRateKB};
        case AudioSource::Wav48:
            return {.source = source, .rateKB = Wav48AudioRateKB};
        case AudioSource::Other:
            break;
    }
    return {.source = source, .kbps = kbps, .rateKB = OtherAudioRateKB(kbps)};
}

// Lengths and bitrates near the largest real overflow: a result beyond the range of a real is the
// largest real of its sign, as the number helpers have it, so no inf or nan reaches the screen.
VideoSizeSteps VideoSizeWorking(double minutes, double kbps) {
    VideoSizeSteps s{.minutes = minutes, .kbps = kbps};
    s.kbits = minutes * (kbps * 60);
    s.sizeMB = Finite(s.kbits / 8192);
    return s;
}

TotalSpaceSteps TotalSpaceWorking(double minutes, double audioRateKB, double videoSizeMB) {
    TotalSpaceSteps s{.minutes = minutes, .audioRateKB = audioRateKB, .videoSizeMB = videoSizeMB};
    s.seconds = minutes * 60;
    s.audioKB = s.seconds * audioRateKB;
    s.audioMB = Finite(s.audioKB / 1024);
    s.totalMB = Finite(s.audioMB + videoSizeMB);
    return s;
}

}  // namespace brevolt
