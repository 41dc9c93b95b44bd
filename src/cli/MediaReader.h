#pragma once

#include <memory>
#include <string>

#include "cli/Options.h"
#include "probe/MediaFacts.h"

namespace brevolt::cli {

// How the commands read a media file (probe, --from), so that the program linked with FFmpeg's
// libraries is the one that says it reads media files.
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

// A reader that refuses every file, as a program without a media reader does.
const MediaReader& WithoutMedia();

// The reader of the running program, defined by the program, on its arguments `argv` (main's).
std::unique_ptr<MediaReader> ProgramMediaReader(char* argv[]);

}  // namespace brevolt::cli
