#include "calc/audio/AudioBitrate.h"

#include <array>
#include <utility>

namespace brevolt {

AudioBitrateSteps AudioBitrateWorking(double target, double videoOnly, double length,
                                      double overhead) {
    AudioBitrateSteps s{
        .target = target, .videoOnly = videoOnly, .length = length, .overhead = overhead};
    // No bitrate for no time: 0 shows as an empty result, like any result not above 0.
    if (length == 0) return s;
    s.targetKB = target * 1024;
    s.videoKB = videoOnly * 1024;
    s.overheadKB = length * overhead * 60;
    s.leftKB = (s.targetKB - s.videoKB) - s.overheadKB;
    s.seconds = length * 60;
    s.result = s.leftKB * 8 / s.seconds;
    return s;
}

std::string SuggestedBitrateWords(double result) {
    if (!(result > 0)) return "";
    // Each band starts at its bitrate and ends where the next one starts.
    static const std::array<std::pair<double, const char*>, 13> bands{{
        {320, "320kbps (Maximum)"},
        {256, "256kbps (Excellent)"},
        {224, "224kbps (Excellent)"},
        {192, "192kbps (Excellent)"},
        {160, "160kbps (Very Good)"},
        {128, "128kbps (Good)"},
        {112, "112kbps (Medium)"},
        {96, "96kbps (Poor)"},
        {64, "64kbps (Very Poor)"},
        {56, "56kbps (Very Poor)"},
        {48, "48kbps (Pathetic)"},
        {40, "40kbps (Pathetic)"},
        {32, "32kbps (Pathetic)"},
    }};
    for (const auto& [from, caption] : bands)
        if (result >= from) return caption;
    return "Inadequate Space";
}

}  // namespace brevolt
