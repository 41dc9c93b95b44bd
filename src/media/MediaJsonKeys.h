// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names in the JSON of `brevolt-calc probe`, which the command writes and the windows read:
// one table, so that neither can name a fact the other does not.
namespace brevolt::MediaJsonKey {

inline constexpr const char* Size = "size";
inline constexpr const char* Duration = "duration";
inline constexpr const char* DurationFrom = "durationFrom";
inline constexpr const char* Video = "video";
inline constexpr const char* Audio = "audio";
inline constexpr const char* Subtitles = "subtitles";
inline constexpr const char* Attachments = "attachments";
// Of the video, a track or a subtitle stream.
inline constexpr const char* Codec = "codec";
inline constexpr const char* Width = "width";
inline constexpr const char* Height = "height";
inline constexpr const char* FrameRate = "frameRate";
inline constexpr const char* FrameRateRational = "frameRateRational";
inline constexpr const char* Frames = "frames";
inline constexpr const char* Keyframes = "keyframes";
inline constexpr const char* KeyframeFrames = "keyframeFrames";
inline constexpr const char* KeyframeBytes = "keyframeBytes";
inline constexpr const char* Channels = "channels";
inline constexpr const char* SampleRate = "sampleRate";
inline constexpr const char* Bitrate = "bitrate";
inline constexpr const char* Bytes = "bytes";

}  // namespace brevolt::MediaJsonKey
