// SPDX-License-Identifier: GPL-3.0-or-later
// brevolt-calc-media's reader: the probe itself, with FFmpeg's libraries.
#include "cli/MediaReader.h"
#include "probe/MediaProbe.h"

namespace brevolt::cli {
namespace {

class FfmpegReader final : public MediaReader {
  public:
    ProbeResult Probe(const std::string& path) const override { return ProbeFile(path); }
};

}  // namespace

std::unique_ptr<MediaReader> ProgramMediaReader(char*[]) {
    return std::make_unique<FfmpegReader>();
}

}  // namespace brevolt::cli
