// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace brevolt {

// The video bitrate computation step by step. Sizes in KB, the length in minutes, the overhead in
// KB per second, bitrates in kbps (KB × 8 per second).
struct VideoBitrateSteps {
    double cds = 0;
    double capacity = 0;  // MB a disc
    double extra = 0;     // MB
    double length = 0;
    double overhead = 0;
    double audio = 0;
    double discsKB = 0;     // all the discs hold
    double extraKB = 0;     // kept for the other material
    double overheadKB = 0;  // the interleaving takes over the whole length
    double leftKB = 0;      // for the audio and the video together
    double seconds = 0;
    double totalKbps = 0;  // the audio and the video together
    double result = 0;     // the video alone
};

// The video bitrate that fits on the CDs after the extra space and the interleave overhead over
// the whole length, less the audio bitrate. Sizes in MB, length in minutes, overhead in KB per
// second, audio in kbps. A length of 0 computes nothing and gives 0.
VideoBitrateSteps VideoBitrateWorking(double cds, double capacity, double extra, double length,
                                      double overhead, double audio);

// The quality words for a video bitrate, empty when it is not above 0.
std::string VideoQualityWords(double result);

}  // namespace brevolt
