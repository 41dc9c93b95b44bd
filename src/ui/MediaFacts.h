#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brevolt {

// What brevolt-calc's probe read in a media file, as plain data: a window fills its fields from
// it. The file itself is only ever read by that separate process.
struct MediaVideo {
    std::string codec{};
    int width = 0;
    int height = 0;
    double frameRate = 0;             // frames per second
    std::string frameRateRational{};  // "24000/1001"
    std::int64_t frames = 0;
    std::int64_t keyframes = 0;
    // Each keyframe's frame number and the byte offset in the file where it starts, in order;
    // both empty when the probe did not list them.
    std::vector<std::int64_t> keyframeFrames{};
    std::vector<std::int64_t> keyframeBytes{};
};

struct MediaAudio {
    std::string codec{};
    int channels = 0;
    double sampleRate = 0;  // samples per second
    double bitrate = 0;     // bits per second
    std::int64_t bytes = 0;
};

struct MediaSubtitle {
    std::string codec{};
    std::int64_t bytes = 0;
};

struct MediaFacts {
    std::string name{};     // the file's name without its folder, as the notes say it
    std::int64_t size = 0;  // bytes
    double duration = 0;    // seconds: the video stream's, else the container's
    bool durationFromVideo = false;
    std::optional<MediaVideo> video{};  // none when the file has no video stream
    std::vector<MediaAudio> audio{};
    std::vector<MediaSubtitle> subtitles{};
    std::int64_t attachments = 0;  // bytes
};

}  // namespace brevolt
