// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "cli/Options.h"
#include "media/MediaFacts.h"

namespace brevolt::cli {

// How the commands read a media file (probe, --from). brevolt-calc links no FFmpeg, whose
// libraries would take most of every calculation's start: its reader hands the whole run to the
// media reader, brevolt-calc-media, the same command linked with FFmpeg's libraries.
class MediaReader {
  public:
    virtual ~MediaReader() = default;
    // What the file at `path` holds, or why it gives nothing; throws BadInput when this program
    // can read no media file at all.
    virtual ProbeResult Probe(const std::string& path) const = 0;
};

inline constexpr const char* MediaReaderName = "brevolt-calc-media";

// The refusal of every media file when the media reader at `path` cannot be started, for the
// system's reason `error` (an errno).
BadInput NoMediaReader(const std::string& path, int error);

// A reader that refuses every file, as a brevolt-calc whose media reader is missing does.
const MediaReader& WithoutMedia();

// The reader of the running program, defined once in each program: brevolt-calc's starts the
// media reader in its place on the same arguments `argv` (main's); brevolt-calc-media's reads.
std::unique_ptr<MediaReader> ProgramMediaReader(char* argv[]);

}  // namespace brevolt::cli
