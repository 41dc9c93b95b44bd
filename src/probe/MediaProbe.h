// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "media/MediaFacts.h"

namespace brevolt {

// The time a probe may take, whatever the file: each of FFmpeg's calls is interrupted past it.
struct ProbeLimits {
    double seconds = 60;
};

// What the file at `path` holds. Anything but a regular file is refused before it is opened, so
// that a pipe or a device never blocks the probe.
ProbeResult ProbeFile(const std::string& path, const ProbeLimits& limits = {});

// The same of a file's bytes in memory.
ProbeResult ProbeBytes(std::span<const std::uint8_t> bytes, const ProbeLimits& limits = {});

}  // namespace brevolt
