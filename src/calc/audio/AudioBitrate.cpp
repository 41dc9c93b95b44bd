#include "calc/audio/AudioBitrate.h"

#include <array>
#include <utility>

namespace brevolt {

double CalcAudioBitrate(double target, double videoOnly, double length, double overhead) {
    // No bitrate for no time: 0 shows as an empty result, like any result not above 0.
    if (length == 0) return 0;
    return ((target * 1024 - videoOnly * 1024) - length * overhead * 60) * 8 / (length * 60);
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
