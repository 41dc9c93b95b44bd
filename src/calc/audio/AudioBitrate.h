// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace brevolt {

// The audio bitrate computation step by step. Sizes in KB, the length in minutes, the overhead in
// KB per second, the bitrate in kbps (KB × 8 per second).
struct AudioBitrateSteps {
    double target = 0;     // MB
    double videoOnly = 0;  // MB
    double length = 0;
    double overhead = 0;
    double targetKB = 0;
    double videoKB = 0;
    double overheadKB = 0;  // the interleaving takes over the whole length
    double leftKB = 0;      // for the audio
    double seconds = 0;
    double result = 0;
};

// The audio bitrate that fills the target size beside the video-only file, less the interleave
// overhead over the whole length. Sizes in MB, length in minutes, overhead in KB/s. A length of 0
// computes nothing and gives 0.
AudioBitrateSteps AudioBitrateWorking(double target, double videoOnly, double length,
                                      double overhead);

// The standard bitrate to use for a computed one, with a quality word; empty when not above 0.
std::string SuggestedBitrateWords(double result);

}  // namespace brevolt
