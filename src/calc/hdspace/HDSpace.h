#pragma once

namespace brevolt {

// Data rates in KB per second of the uncompressed WAV options: samples a second, 2 channels of
// 2 bytes each.
inline constexpr double Wav44AudioRateKB = 176400.0 / 1024;
inline constexpr double Wav48AudioRateKB = 192000.0 / 1024;

// The rate of a compressed audio stream of the given kbps, as the window counts it: an eighth of
// the bitrate, taken as KB per second.
double OtherAudioRateKB(double kbps);

// The size in MB of a video of the given length in minutes and bitrate in kbps.
double VideoSizeByBitrate(double minutes, double kbps);

// The space in MB of the audio at its rate over the length, and the video beside it.
double TotalSpaceMB(double minutes, double audioRateKB, double videoSizeMB);

}  // namespace brevolt
