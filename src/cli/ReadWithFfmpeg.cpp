// SPDX-License-Identifier: GPL-3.0-or-later
// brevolt-calc-media's reader: the probe itself, with FFmpeg's libraries.
#include <sys/resource.h>

#include <algorithm>

#include "cli/MediaReader.h"
#include "probe/MediaProbe.h"

namespace brevolt::cli {
namespace {

// The reader keeps to the probe's address space whoever started it, a lower limit staying as it
// is. A sanitized build reserves terabytes of shadow memory and runs as a test, without one.
void LimitAddressSpace() {
#if !defined(__SANITIZE_ADDRESS__)
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0) return;
    const auto most = static_cast<rlim_t>(ProbeMemoryLimit);
    limit.rlim_cur = std::min(limit.rlim_cur, most);
    limit.rlim_max = std::min(limit.rlim_max, most);
    setrlimit(RLIMIT_AS, &limit);
#endif
}

class FfmpegReader final : public MediaReader {
  public:
    ProbeResult Probe(const std::string& path) const override { return ProbeFile(path); }
};

}  // namespace

std::unique_ptr<MediaReader> ProgramMediaReader(char*[]) {
    LimitAddressSpace();
    return std::make_unique<FfmpegReader>();
}

}  // namespace brevolt::cli
