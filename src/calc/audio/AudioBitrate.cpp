// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/audio/AudioBitrate.h"

#include "text/Tr.h"

namespace brevolt {

// Computes the audio bitrate that fits a target size and puts it into words. Each intermediate
// amount is kept in the returned steps, so that a working can be shown from the same numbers as
// the result. The result is neither rounded nor clamped here: it can be negative, and callers
// treat what is not above 0 as no result.
AudioBitrateSteps AudioBitrateWorking(double target, double videoOnly, double length,
                                      double overhead) {
    AudioBitrateSteps s{
        .target = target, .videoOnly = videoOnly, .length = length, .overhead = overhead};
    // No bitrate for no time: 0 shows as an empty result, like any result not above 0.
    if (length == 0) return s;
    // For 700 MB, a video of 650 MB, 90 minutes and 0.1 KB/s: 716800 - 665600 - 540 leaves 50660
    // KB, and × 8 ÷ 5400 s gives about 75 kbps.
    s.targetKB = target * 1024;
    s.videoKB = videoOnly * 1024;
    s.overheadKB = length * overhead * 60;
    s.leftKB = (s.targetKB - s.videoKB) - s.overheadKB;
    s.seconds = length * 60;
    s.result = s.leftKB * 8 / s.seconds;
    return s;
}

// The tests run from high to low and the first match wins, so their order must stay: 75 falls
// through to the 64kbps band.
std::string SuggestedBitrateWords(double result) {
    if (!(result > 0)) return "";
    // Each band starts at its bitrate and ends where the next one starts.
    if (result >= 320) return Tr("SuggestedBitrateWords", "320kbps (Maximum)");
    if (result >= 256) return Tr("SuggestedBitrateWords", "256kbps (Excellent)");
    if (result >= 224) return Tr("SuggestedBitrateWords", "224kbps (Excellent)");
    if (result >= 192) return Tr("SuggestedBitrateWords", "192kbps (Excellent)");
    if (result >= 160) return Tr("SuggestedBitrateWords", "160kbps (Very Good)");
    if (result >= 128) return Tr("SuggestedBitrateWords", "128kbps (Good)");
    if (result >= 112) return Tr("SuggestedBitrateWords", "112kbps (Medium)");
    if (result >= 96) return Tr("SuggestedBitrateWords", "96kbps (Poor)");
    if (result >= 64) return Tr("SuggestedBitrateWords", "64kbps (Very Poor)");
    if (result >= 56) return Tr("SuggestedBitrateWords", "56kbps (Very Poor)");
    if (result >= 48) return Tr("SuggestedBitrateWords", "48kbps (Pathetic)");
    if (result >= 40) return Tr("SuggestedBitrateWords", "40kbps (Pathetic)");
    if (result >= 32) return Tr("SuggestedBitrateWords", "32kbps (Pathetic)");
    // Reached by results above 0 but below 32.
    return Tr("SuggestedBitrateWords", "Inadequate Space");
}

}  // namespace brevolt
