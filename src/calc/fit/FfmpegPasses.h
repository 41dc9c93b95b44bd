// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/fit/FitKinds.h"

namespace brevolt {

// One file's two-pass encode with ffmpeg: the file, what it is written as, and the streams kept.
struct PassJob {
    std::string input;
    std::string output;
    Encoder encoder = Encoder::Libx264;
    Container container = Container::Matroska;
    std::int64_t videoBitsPerSecond = 0;
    // The file's audio tracks in order, each encoded at its bitrate or copied (copiedBytes set).
    std::vector<AudioTrack> audio{};
    // The file's subtitle streams copied, by their number among its subtitles.
    std::vector<int> subtitles{};
    bool attachments = false;
};

// Whether ffmpeg writes the encoder's video, or the codec's audio, into the container.
bool Holds(Container container, Encoder encoder);
bool Holds(Container container, AudioCodec codec);
// Whether the container takes, by copy, a subtitle stream of FFmpeg's codec `codec` ("subrip"),
// and the attached files of a Matroska file.
bool HoldsSubtitle(Container container, std::string_view codec);
bool HoldsAttachments(Container container);

// The bitrates in kbit/s that an audio codec's frames can have, at 32 to 48 kHz; empty for a codec
// that takes any. Its encoder writes the nearest of them, whatever it is asked for.
std::span<const int> StandardKbps(AudioCodec codec);

// Whether the codec's encoder writes the bitrate as it is asked: any, for a codec StandardKbps
// lists none for.
bool IsStandardKbps(AudioCodec codec, double kbps);
// Why a bitrate is none of the codec's StandardKbps, in the user's language: `track` names the
// track (an option, a row), `given` is the bitrate as typed, quoted.
std::string NonStandardKbpsReason(std::string_view track, AudioCodec codec, std::string_view given);

// The share of the target, in percent, that an encoder's rate control may take beyond its bitrate:
// kept free beside the margin when the passes are for that encoder.
double RateAllowancePercent(Encoder encoder);

// A track encoded at a bitrate from a track of the sample rate (0 or less when unknown).
AudioTrack EncodedTrack(AudioCodec codec, double kbps, int sampleRate);

// A fit's input for passes written with `encoder`: the encoder's allowance kept free beside the
// margin, within MaxMarginPercent. Whatever shows a bitrate beside its passes fits through it, so
// that the bitrate shown is the one the passes are written at.
FitInput ForPasses(FitInput input, Encoder encoder);

// An audio bitrate in kbit/s as ffmpeg's -b:a takes it, in whole bits per second taken down.
std::int64_t AudioBitsPerSecond(double kbps);

// The first and the second pass as ffmpeg's arguments, the program's name first, with the pass
// log at the prefix `log`.
std::array<std::vector<std::string>, 2> FfmpegPassArguments(const PassJob& job,
                                                            const std::string& log);

// The passes of every job as lines of POSIX sh, one command a line, which run as they are: the
// first makes a temporary folder for the pass logs and the last removes it.
std::vector<std::string> FfmpegPassLines(const std::vector<PassJob>& jobs);

// The variable of the lines that holds the pass logs' folder.
inline constexpr std::string_view PassLogFolder = "passlog";

// A word as sh reads it back unchanged: as it is when it needs no quotes, else in single quotes.
std::string ShellWord(std::string_view word);

// A file name as ffmpeg reads it as a file: a relative name that starts with "-" (an option) or
// holds ":" (a protocol, "pipe:1") is given from the current folder.
std::string FileArgument(std::string_view name);

}  // namespace brevolt
