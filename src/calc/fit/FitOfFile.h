// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/fit/FitKinds.h"
#include "media/MediaFacts.h"

namespace brevolt {

// A media file as Fit to Size counts it in a container: its length and picture, every audio
// track copied as it is, and the subtitles and attachments the container keeps. The window and
// brevolt-calc fit both start from it, and lay only what the user gave over it.
struct FileFit {
    FitSource source;                  // its subtitle bytes are those kept, attachments included
    std::int64_t subtitleBytes = 0;    // of the subtitles the container keeps
    std::int64_t attachmentBytes = 0;  // where the container keeps attachments
    std::vector<int> subtitles{};      // the kept subtitle streams, by their place in the file
    bool attachments = false;
};

FileFit FitOfFile(const MediaFacts& file, Container container);

// The codec a copied track counts as, from FFmpeg's name of it; none for one the fit does not know.
std::optional<AudioCodec> CopiedCodecOf(std::string_view ffmpegName);

}  // namespace brevolt
