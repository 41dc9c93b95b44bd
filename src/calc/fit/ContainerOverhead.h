// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/fit/FitBudget.h"

namespace brevolt {

// One audio track as its container sees it.
struct ContainerAudio {
    AudioCodec codec = AudioCodec::Aac;
    double blocks = 0;
    std::int64_t bytes = 0;
};

// What one source gives its container to hold beside the video's bytes.
struct ContainerStreams {
    double seconds = 0;
    double frames = 0;
    std::vector<ContainerAudio> audio{};
    std::int64_t subtitleBytes = 0;
    int files = 1;         // the parts the source is cut into, each with its own headers
    double fileBytes = 0;  // about what each file holds, for the indexes of large AVI files
};

// The container's overhead for a video of `videoBytes`, one line a kind of thing it adds. Only the
// Packets line grows with the video, by OverheadVideoShare per byte, so that the budget solves
// for the video in one step.
std::vector<OverheadLine> OverheadLines(Container container, const ContainerStreams& streams,
                                        double videoBytes);
double OverheadVideoShare(Container container);

// The model's name, in the user's language: it is a step of the working of its own.
std::string OverheadModelName(Container container);

}  // namespace brevolt
