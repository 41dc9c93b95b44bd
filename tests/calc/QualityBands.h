// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

// The quality bands the video and audio windows and brevolt-calc share, by their values.
namespace brevolt::test {

// A quality band: the words from its lowest bitrate on, and those half a kbps below it.
struct Band {
    double from;
    const char* words;
    const char* below;
};

inline const std::vector<Band> VideoQualityBands = {
    {500, "Poor", "Very Poor"},
    {700, "Medium-Poor", "Poor"},
    {900, "Average-Good", "Medium-Poor"},
    {1100, "Very Good", "Average-Good"},
    {1500, "Excellent", "Very Good"},
    {2500, "Maximum", "Excellent"},
    {6000.5, "Max. setting is 6000", "Maximum"},
};

inline const std::vector<Band> SuggestedAudioBands = {
    {320, "320kbps (Maximum)", "256kbps (Excellent)"},
    {256, "256kbps (Excellent)", "224kbps (Excellent)"},
    {224, "224kbps (Excellent)", "192kbps (Excellent)"},
    {192, "192kbps (Excellent)", "160kbps (Very Good)"},
    {160, "160kbps (Very Good)", "128kbps (Good)"},
    {128, "128kbps (Good)", "112kbps (Medium)"},
    {112, "112kbps (Medium)", "96kbps (Poor)"},
    {96, "96kbps (Poor)", "64kbps (Very Poor)"},
    {64, "64kbps (Very Poor)", "56kbps (Very Poor)"},
    {56, "56kbps (Very Poor)", "48kbps (Pathetic)"},
    {48, "48kbps (Pathetic)", "40kbps (Pathetic)"},
    {40, "40kbps (Pathetic)", "32kbps (Pathetic)"},
    {32, "32kbps (Pathetic)", "Inadequate Space"},
};

// Each bitrate a band is checked at, with the words it should get.
inline std::vector<std::pair<double, const char*>> BandEdges(const std::vector<Band>& bands) {
    std::vector<std::pair<double, const char*>> edges;
    for (const Band& band : bands) {
        edges.emplace_back(band.from, band.words);
        edges.emplace_back(band.from - 0.5, band.below);
    }
    return edges;
}

}  // namespace brevolt::test
