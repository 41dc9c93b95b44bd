// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/avisplit/FileCuts.h"

#include <algorithm>
#include <cmath>

namespace brevolt {
namespace {

// Moves the computed cuts of a split onto keyframes the file really has, and measures how far
// apart those keyframes are. KeyframesOf reduces the probe's facts to the plain data that both
// computations take, and nothing is kept between calls.
constexpr double BytesPerMB = 1048576;

}  // namespace

// Without video only the file size is set; FileCutsOf then returns one segment spanning the file,
// and KeyframeIntervalOf returns none.
FileKeyframes KeyframesOf(const MediaFacts& file) {
    FileKeyframes keyframes{.frames = {}, .bytes = {}, .fileBytes = file.size};
    if (!file.video) return keyframes;
    keyframes.frames = file.video->keyframeFrames;
    keyframes.bytes = file.video->keyframeBytes;
    keyframes.frameCount = file.video->frames;
    keyframes.frameRate = file.video->frameRate;
    return keyframes;
}

std::vector<FileCut> FileCutsOf(const FileKeyframes& file, const std::vector<double>& cutFrames,
                                const std::vector<double>& segmentMB) {
    const std::size_t keyframes = std::min(file.frames.size(), file.bytes.size());
    const auto secondsOf = [&](std::int64_t frame) {
        return file.frameRate > 0 ? static_cast<double>(frame) / file.frameRate : 0.0;
    };
    std::vector<FileCut> cuts = {{.frame = 0, .seconds = 0, .segmentBytes = 0}};
    std::int64_t startByte = 0;
    std::size_t next = 0;  // the first keyframe after the current segment's start
    while (next < keyframes && file.frames[next] <= 0) ++next;
    for (std::size_t i = 0; i < cutFrames.size() && next < keyframes; ++i) {
        const double allowed = (i < segmentMB.size() ? segmentMB[i] : 0) * BytesPerMB;
        std::size_t chosen = next;
        // With keyframes at 250 and 500 and a cut at 500, 500 is chosen if the bytes up to it fit,
        // otherwise 250. Starting from next keeps a segment from being empty when neither fits.
        for (std::size_t k = next;
             k < keyframes && static_cast<double>(file.frames[k]) <= cutFrames[i]; ++k)
            if (static_cast<double>(file.bytes[k] - startByte) <= allowed) chosen = k;
        cuts.back().segmentBytes = file.bytes[chosen] - startByte;
        startByte = file.bytes[chosen];
        cuts.push_back({.frame = file.frames[chosen],
                        .seconds = secondsOf(file.frames[chosen]),
                        .segmentBytes = 0});
        // Searching on from the keyframe after the chosen one keeps the cuts rising.
        next = chosen + 1;
    }
    cuts.back().segmentBytes = std::max<std::int64_t>(file.fileBytes - startByte, 0);
    return cuts;
}

std::optional<double> KeyframeIntervalOf(const FileKeyframes& file) {
    if (file.frames.empty() || !(file.frameRate > 0)) return std::nullopt;
    std::int64_t gap = std::max<std::int64_t>(file.frameCount - file.frames.back(), 0);
    for (std::size_t k = 1; k < file.frames.size(); ++k)
        gap = std::max(gap, file.frames[k] - file.frames[k - 1]);
    // Seconds at the whole frames per second the split counts its keyframe spacing in, so that
    // the interval read gives back the file's spacing: 240 frames at 23.976 fps are 10 s.
    const double wholeRate = std::max(1.0, std::round(file.frameRate));
    // A gap of 260 frames at 25 frames/s is 10.4 s and gives 11, so the interval is never shorter
    // than the gap at the whole rate.
    return std::max(1.0, std::ceil(static_cast<double>(gap) / wholeRate));
}

}  // namespace brevolt
