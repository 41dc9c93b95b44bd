// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brevolt {

// The address space a probe may take (RLIMIT_AS), whoever starts it: a file made to exhaust
// memory ends the probe with a failure, and never the program that asked.
inline constexpr std::uint64_t ProbeMemoryLimit = std::uint64_t{1} << 30;

// What a media file holds, as brevolt-calc probe reports it. Plain data: the window reads it as
// JSON from the command, and the commands take their inputs from it.
struct VideoFacts {
    std::string codec{};  // FFmpeg's name of the codec: "mpeg4", "h264"
    int width = 0;
    int height = 0;
    double frameRate = 0;
    std::int64_t frameRateNum = 0;  // the frame rate as the file gives it: 24000/1001
    std::int64_t frameRateDen = 1;
    std::int64_t frames = 0;
    // Each keyframe in order: its frame number, and the byte offset in the file where it starts.
    std::vector<std::int64_t> keyframeFrames{};
    std::vector<std::int64_t> keyframeBytes{};
};

struct AudioFacts {
    std::string codec{};
    int channels = 0;
    int sampleRate = 0;
    double bitrate = 0;  // bits per second
    std::int64_t bytes = 0;
};

struct SubtitleFacts {
    std::string codec{};
    std::int64_t bytes = 0;
};

enum class DurationSource { Video, Container };

// A file that ends, or breaks off, before the time its header gives.
struct Truncation {
    double readSeconds = 0;
    double declaredSeconds = 0;
};

struct MediaFacts {
    std::int64_t size = 0;
    double duration = 0;  // seconds
    DurationSource durationFrom = DurationSource::Container;
    std::optional<VideoFacts> video{};
    std::vector<AudioFacts> audio{};
    std::vector<SubtitleFacts> subtitles{};
    std::int64_t attachmentBytes = 0;  // attached files and cover pictures
    // Set when the file holds less than its header says: the facts are those of what it holds.
    std::optional<Truncation> truncation{};
};

// Why a file gives no facts.
enum class ProbeFailureKind {
    Folder,
    Pipe,
    Device,
    Socket,
    Unreadable,  // the system refused to open or read it: `error` says why
    Empty,
    NotMedia,         // no container FFmpeg knows
    NoStreams,        // a container without video, audio or subtitles
    NoDuration,       // none of its streams says how long it lasts
    NothingReadable,  // it ends before any of its time can be read: `truncation` has the header's
    TimedOut,         // reading it took longer than `seconds`
    FfmpegError,      // FFmpeg could not go on: `detail` holds its words
};

struct ProbeFailure {
    ProbeFailureKind kind = ProbeFailureKind::NotMedia;
    int error = 0;
    std::string detail{};
    Truncation truncation{};
    double seconds = 0;
};

// What a file holds, or why it gives nothing.
using ProbeResult = std::variant<MediaFacts, ProbeFailure>;

}  // namespace brevolt
