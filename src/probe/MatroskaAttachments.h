// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "probe/MediaSource.h"

namespace brevolt {

// A Matroska file's attachments, from the sizes its elements declare: FFmpeg would read every
// attachment whole into memory (a file can declare gigabytes of them, and FFmpeg drops one above
// 256 MiB without a word), while their bytes are all the probe needs.
struct MatroskaAttachments {
    std::int64_t bytes = 0;
    // Where each Attachments element's ID stands in the file.
    std::vector<std::int64_t> elements{};
};

// The attachments of the Matroska or WebM file `source` holds; none for any other file. Leaves
// the source at its start.
MatroskaAttachments FindMatroskaAttachments(MediaSource& source);

// `source` as FFmpeg is to read it: each Attachments element named by `attachments` reads as an
// element of no known kind, which FFmpeg steps over by its size.
std::unique_ptr<MediaSource> WithoutAttachments(MediaSource& source,
                                                const MatroskaAttachments& attachments);

}  // namespace brevolt
