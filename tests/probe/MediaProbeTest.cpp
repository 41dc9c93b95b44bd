// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "probe/MediaProbe.h"

namespace brevolt {
namespace {

// Probes sample media files and compares the outcome of reading from memory with that of reading
// from disk. Media gives a sample's path, Bytes loads it whole, and Summary flattens either
// alternative of a result into one text, so that a mismatch shows as readable strings. The other
// tests look at the failure alternative directly, for a time limit of zero and for empty input.
std::string Media(const std::string& name) { return std::string(BREVOLT_PROBE_MEDIA) + "/" + name; }

// A file that cannot be opened gives an empty vector and no error, so callers must check for that.
std::vector<std::uint8_t> Bytes(const std::string& name) {
    std::ifstream file(Media(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What a probe says, as one text to compare.
std::string Summary(const ProbeResult& result) {
    // Just the kind goes into the text, so two failures of one kind compare equal whatever else
    // they carry.
    if (const auto* failure = std::get_if<ProbeFailure>(&result))
        return "failure " + std::to_string(static_cast<int>(failure->kind));
    const MediaFacts& f = std::get<MediaFacts>(result);
    std::string text = std::to_string(f.size) + " " + std::to_string(f.duration) + " " +
                       std::to_string(f.attachmentBytes) + (f.truncation ? " cut" : "");
    if (f.video) {
        text += " " + f.video->codec + " " + std::to_string(f.video->frames);
        // Each keyframe is written as frame@bytes. The two vectors run in parallel, so
        // keyframeBytes needs at least as many entries as keyframeFrames.
        for (std::size_t i = 0; i < f.video->keyframeFrames.size(); ++i)
            text += " " + std::to_string(f.video->keyframeFrames[i]) + "@" +
                    std::to_string(f.video->keyframeBytes[i]);
    }
    for (const AudioFacts& a : f.audio)
        text += " " + a.codec + " " + std::to_string(a.bitrate) + " " + std::to_string(a.bytes);
    for (const SubtitleFacts& s : f.subtitles) text += " " + s.codec + std::to_string(s.bytes);
    return text;
}

TEST(MediaProbe, ReadsTheSameFromMemoryAsFromTheFile) {
    for (const char* name : {"xvid.avi", "tracks.mkv", "bframes.mp4", "audio.mp3", "cut.mkv",
                             "cut.avi", "words.avi", "noframes.avi"}) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> bytes = Bytes(name);
        // Without this a missing sample would compare two failed probes.
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(Summary(ProbeBytes(bytes)), Summary(ProbeFile(Media(name))));
    }
}

TEST(MediaProbe, StopsAtItsDeadline) {
    const std::vector<std::uint8_t> bytes = Bytes("tracks.mkv");
    for (const ProbeResult& result :
         {ProbeBytes(bytes, {.seconds = 0}), ProbeFile(Media("tracks.mkv"), {.seconds = 0})}) {
        const auto* failure = std::get_if<ProbeFailure>(&result);
        // Must be fatal, as the pointer is dereferenced below.
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->kind, ProbeFailureKind::TimedOut);
        EXPECT_EQ(failure->seconds, 0);
    }
    // The same bytes succeed with 30 seconds, so the failures above come from the limit and not
    // from the sample.
    EXPECT_TRUE(std::holds_alternative<MediaFacts>(ProbeBytes(bytes, {.seconds = 30})));
}

TEST(MediaProbe, RefusesNoBytesAsEmpty) {
    const auto result = ProbeBytes({});
    ASSERT_TRUE(std::holds_alternative<ProbeFailure>(result));
    EXPECT_EQ(std::get<ProbeFailure>(result).kind, ProbeFailureKind::Empty);
}

}  // namespace
}  // namespace brevolt
