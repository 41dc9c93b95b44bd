// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace brevolt {

// The uncompressed WAV options: samples a second, 2 channels of 2 bytes each, and their data
// rates in bytes and in KB per second.
inline constexpr double Wav44SampleRate = 44100;
inline constexpr double Wav48SampleRate = 48000;
inline constexpr double WavBytesPerSample = 2 * 2;
inline constexpr double Wav44BytesPerSecond = Wav44SampleRate * WavBytesPerSample;
inline constexpr double Wav48BytesPerSecond = Wav48SampleRate * WavBytesPerSample;
inline constexpr double Wav44AudioRateKB = Wav44BytesPerSecond / 1024;
inline constexpr double Wav48AudioRateKB = Wav48BytesPerSecond / 1024;

// The rate of a compressed audio stream of the given kbps, as the window counts it: an eighth of
// the bitrate, taken as KB per second.
double OtherAudioRateKB(double kbps);

// The audio options of the hard-disk space calculator, and the rate of one.
enum class AudioSource { Wav44, Wav48, Other };
struct AudioRateSteps {
    AudioSource source = AudioSource::Wav44;
    double kbps = 0;  // of the other audio
    double rateKB = 0;
};
AudioRateSteps AudioRateWorking(AudioSource source, double kbps);

// The size of a video by its bitrate, step by step.
struct VideoSizeSteps {
    double minutes = 0;
    double kbps = 0;
    double kbits = 0;  // kbps × 60 × minutes: KB × 8 over the whole length
    double sizeMB = 0;
};
VideoSizeSteps VideoSizeWorking(double minutes, double kbps);

// The space of the audio and the video beside it, step by step.
struct TotalSpaceSteps {
    double minutes = 0;
    double audioRateKB = 0;  // KB per second
    double videoSizeMB = 0;
    double seconds = 0;
    double audioKB = 0;
    double audioMB = 0;
    double totalMB = 0;
};
TotalSpaceSteps TotalSpaceWorking(double minutes, double audioRateKB, double videoSizeMB);

// How a total was reached: the audio rate, the video by its bitrate (none when given by its size)
// and the sum.
struct HDSpaceWorking {
    AudioRateSteps audio{};
    std::optional<VideoSizeSteps> videoByBitrate{};
    TotalSpaceSteps total{};
};

}  // namespace brevolt
