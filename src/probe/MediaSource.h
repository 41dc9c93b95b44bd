// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "media/MediaFacts.h"

namespace brevolt {

// The bytes FFmpeg reads, through callbacks of ours: a file we opened, or memory. Reads and seeks
// answer as FFmpeg's callbacks do: a count or an offset, or a negative AVERROR.
class MediaSource {
  public:
    virtual ~MediaSource() = default;
    virtual int Read(std::uint8_t* buffer, int size) = 0;
    // `whence` as lseek's; the size is Size().
    virtual std::int64_t Seek(std::int64_t offset, int whence) = 0;
    virtual std::int64_t Size() const = 0;
};

// The regular file at `path`, opened for reading; refused by its kind before it is opened.
std::variant<std::unique_ptr<MediaSource>, ProbeFailure> OpenMediaFile(const std::string& path);

std::unique_ptr<MediaSource> MemorySource(std::span<const std::uint8_t> bytes);

}  // namespace brevolt
