// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>

#include "cli/MediaReader.h"

namespace brevolt::test {

// Media files by name, as the media reader would read them; any other name is no media.
class MediaFilesByName final : public cli::MediaReader {
  public:
    explicit MediaFilesByName(std::map<std::string, MediaFacts> files) : files_(std::move(files)) {}
    ProbeResult Probe(const std::string& path) const override {
        const auto found = files_.find(path);
        if (found == files_.end()) return ProbeFailure{.kind = ProbeFailureKind::NotMedia};
        return found->second;
    }

  private:
    std::map<std::string, MediaFacts> files_;
};

}  // namespace brevolt::test
