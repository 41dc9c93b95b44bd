// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a media file, read through the probe's memory reader: reading never crashes
// or hangs, and the facts of whatever it reads hold together.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "probe/MediaProbe.h"

extern "C" {
#include <libavutil/mem.h>
}

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// The first byte picks the opening of a container, so that the rest reaches its demuxer.
const std::vector<std::string> Openings = {
    "",
    std::string("RIFF\xff\xff\xff\x00"
                "AVI LIST",
                16),
    std::string("\x1a\x45\xdf\xa3\x9f\x42\x86\x81\x01\x42\xf7\x81\x01\x42\xf2\x81\x04\x42\xf3\x81"
                "\x08\x42\x82\x88matroska",
                32),
    std::string("\x00\x00\x00\x18"
                "ftypmp42\x00\x00\x00\x00"
                "mp42isom",
                24),
    "ID3\x04",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A header may ask for any size: FFmpeg refuses what a real file would never need, rather
    // than the fuzzer counting it as a fault.
    av_max_alloc(256 << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string& opening = Openings[data[0] % Openings.size()];
    std::vector<std::uint8_t> bytes(opening.begin(), opening.end());
    bytes.insert(bytes.end(), data + 1, data + size);
    const brevolt::ProbeResult result = brevolt::ProbeBytes(bytes, {.seconds = 5});
    const auto* facts = std::get_if<brevolt::MediaFacts>(&result);
    if (!facts) return 0;
    Require(facts->size == static_cast<std::int64_t>(bytes.size()));
    Require(std::isfinite(facts->duration) && facts->duration > 0);
    Require(facts->video || !facts->audio.empty() || !facts->subtitles.empty());
    if (facts->video) {
        const brevolt::VideoFacts& v = *facts->video;
        Require(v.keyframeFrames.size() == v.keyframeBytes.size());
        for (std::size_t i = 1; i < v.keyframeFrames.size(); ++i)
            Require(v.keyframeFrames[i] > v.keyframeFrames[i - 1]);
        Require(std::isfinite(v.frameRate) && v.frameRate >= 0 && v.frames >= 0);
    }
    for (const brevolt::AudioFacts& a : facts->audio)
        Require(std::isfinite(a.bitrate) && a.bitrate >= 0 && a.bytes >= 0);
    return 0;
}
