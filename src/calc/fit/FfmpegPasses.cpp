// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fit/FfmpegPasses.h"

#include <algorithm>
#include <cmath>

#include "calc/fit/FitBudget.h"
#include "text/Tr.h"

namespace brevolt {
namespace {

// What ffmpeg's muxers write, tried with ffmpeg 5.1 on half a second of each encoder's output: WebM
// takes VP8, VP9 and AV1 with Vorbis and Opus only, and AVI has no tag for Opus.
bool WebMVideo(Encoder encoder) {
    return encoder == Encoder::LibvpxVp9 || encoder == Encoder::Libsvtav1;
}

struct SubtitleCopy {
    Container container;
    std::string_view codec;
};

// The subtitle codecs each muxer takes by copy. Matroska takes the text and picture subtitles of
// discs and the web; MP4 its own timed text, WebM WebVTT, MPEG-TS the broadcasts' own.
constexpr std::array<SubtitleCopy, 14> SubtitleCopies{{
    {Container::Matroska, "subrip"},
    {Container::Matroska, "srt"},
    {Container::Matroska, "ass"},
    {Container::Matroska, "ssa"},
    {Container::Matroska, "text"},
    {Container::Matroska, "webvtt"},
    {Container::Matroska, "dvd_subtitle"},
    {Container::Matroska, "hdmv_pgs_subtitle"},
    {Container::Matroska, "dvb_subtitle"},
    {Container::WebM, "webvtt"},
    {Container::Mp4, "mov_text"},
    {Container::Mp4BFrames, "mov_text"},
    {Container::MpegTs, "dvb_subtitle"},
    {Container::MpegTs, "dvb_teletext"},
}};

// MPEG-1 Layer III's and AC-3's frame bitrates: ffmpeg's libmp3lame and ac3 took 150 kbit/s as
// 160, 100 as 96, measured on 30 s of noise.
constexpr std::array Mp3Kbps = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array Ac3Kbps = {32,  40,  48,  56,  64,  80,  96,  112, 128, 160,
                                192, 224, 256, 320, 384, 448, 512, 576, 640};

// Xvid's own longest distance between keyframes, in frames.
constexpr int XvidKeyframeInterval = 300;

// A word of a pass: the text, or the text followed by the pass log's prefix.
struct Word {
    std::string text;
    bool log = false;
};

// The MP4 sample tables the no-B-frames container counts hold no reordering: the encoders that
// would make B-frames are told not to.
bool WithoutBFrames(const PassJob& job) {
    return job.container == Container::Mp4 && job.encoder != Encoder::LibvpxVp9 &&
           job.encoder != Encoder::Libsvtav1;
}

std::string_view FormatOf(Container container) {
    return std::ranges::find(Containers, container, &ContainerRow::container)->format;
}

std::string_view WordOf(Encoder encoder) {
    return std::ranges::find(Encoders, encoder, &EncoderRow::encoder)->word;
}

std::string_view EncoderOf(AudioCodec codec) {
    return std::ranges::find(AudioCodecs, codec, &AudioCodecRow::codec)->encoder;
}

std::vector<Word> PassWords(const PassJob& job, int pass) {
    const std::string n = std::to_string(pass);
    std::vector<Word> words = {{"ffmpeg"}, {"-nostdin"}, {"-y"}, {"-i"}, {FileArgument(job.input)},
                               {"-map"},   {"0:v:0"}};
    if (pass == 2) {
        for (std::size_t i = 0; i < job.audio.size(); ++i)
            words.insert(words.end(), {{"-map"}, {"0:a:" + std::to_string(i)}});
        for (const int s : job.subtitles)
            words.insert(words.end(), {{"-map"}, {"0:s:" + std::to_string(s)}});
        if (job.attachments) words.insert(words.end(), {{"-map"}, {"0:t?"}});
    }
    words.insert(words.end(), {{"-c:v"},
                               {std::string(WordOf(job.encoder))},
                               {"-b:v"},
                               {std::to_string(job.videoBitsPerSecond)}});
    if (WithoutBFrames(job)) words.insert(words.end(), {{"-bf"}, {"0"}});
    // libvpx's default deadline is its slowest; "good" at speed 4 is some ten times faster.
    if (job.encoder == Encoder::LibvpxVp9)
        words.insert(words.end(), {{"-deadline"}, {"good"}, {"-cpu-used"}, {"4"}});
    // ffmpeg gives libxvid a keyframe every 12 frames, where Xvid's own is 300; at 12, two passes
    // of 60 s of testsrc2 at 640x360 came out 6 to 10 % above 0.9 to 1.2 Mbit/s, at 300 within
    // -0.8 % to +0.8 % of 0.3 to 3 Mbit/s.
    if (job.encoder == Encoder::Libxvid)
        words.insert(words.end(), {{"-g"}, {std::to_string(XvidKeyframeInterval)}});
    // x265 keeps its statistics itself, where ffmpeg's -pass does not reach it.
    if (job.encoder == Encoder::Libx265)
        words.insert(words.end(), {{"-x265-params"}, {"pass=" + n + ":stats=", true}});
    else
        words.insert(words.end(), {{"-pass"}, {n}, {"-passlogfile"}, {"", true}});
    if (pass == 1) {
        words.insert(words.end(), {{"-an"}, {"-f"}, {"null"}, {"/dev/null"}});
        return words;
    }
    for (std::size_t i = 0; i < job.audio.size(); ++i) {
        const AudioTrack& track = job.audio[i];
        const std::string a = ":a:" + std::to_string(i);
        if (track.copiedBytes) {
            words.insert(words.end(), {{"-c" + a}, {"copy"}});
        } else {
            const std::string bps = std::to_string(AudioBitsPerSecond(track.kbps));
            words.insert(words.end(),
                         {{"-c" + a}, {std::string(EncoderOf(track.codec))}, {"-b" + a}, {bps}});
            // Unconstrained, libopus took 145 kbit/s for 128 of a sine tone; constrained, 128.5.
            if (track.codec == AudioCodec::Opus)
                words.insert(words.end(), {{"-vbr" + a}, {"constrained"}});
            // Unmanaged, libvorbis took 24 kbit/s for 128 of a sine tone and 84 of noise; held
            // between the same bounds, 127.5 and 127.9.
            if (track.codec == AudioCodec::Vorbis)
                words.insert(words.end(), {{"-minrate" + a}, {bps}, {"-maxrate" + a}, {bps}});
        }
    }
    if (!job.subtitles.empty()) words.insert(words.end(), {{"-c:s"}, {"copy"}});
    if (job.attachments) words.insert(words.end(), {{"-c:t"}, {"copy"}});
    words.insert(words.end(),
                 {{"-f"}, {std::string(FormatOf(job.container))}, {FileArgument(job.output)}});
    return words;
}

bool Plain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_@%+=:,./-").find(c) != std::string_view::npos;
}

// A pass as one line of sh, the log prefix taken from the folder's variable, within double quotes
// so that its expansion stays one word.
std::string PassLine(const std::vector<Word>& words, const std::string& log) {
    std::string line;
    for (const Word& w : words) {
        if (!line.empty()) line += ' ';
        if (!w.log) {
            line += ShellWord(w.text);
            continue;
        }
        if (!w.text.empty()) line += ShellWord(w.text);
        line += "\"$" + std::string(PassLogFolder) + "\"/" + log;
    }
    return line;
}

}  // namespace

bool Holds(Container container, Encoder encoder) {
    return container != Container::WebM || WebMVideo(encoder);
}

bool Holds(Container container, AudioCodec codec) {
    if (container == Container::WebM)
        return codec == AudioCodec::Opus || codec == AudioCodec::Vorbis;
    if (container == Container::Avi || container == Container::AviOpenDml)
        return codec != AudioCodec::Opus;
    return true;
}

bool HoldsSubtitle(Container container, std::string_view codec) {
    return std::ranges::any_of(SubtitleCopies, [&](const SubtitleCopy& s) {
        return s.container == container && s.codec == codec;
    });
}

bool HoldsAttachments(Container container) { return container == Container::Matroska; }

std::span<const int> StandardKbps(AudioCodec codec) {
    if (codec == AudioCodec::Mp3) return Mp3Kbps;
    if (codec == AudioCodec::Ac3) return Ac3Kbps;
    return {};
}

bool IsStandardKbps(AudioCodec codec, double kbps) {
    const std::span<const int> rates = StandardKbps(codec);
    return rates.empty() || std::ranges::find(rates, kbps) != rates.end();
}

std::string NonStandardKbpsReason(std::string_view track, AudioCodec codec,
                                  std::string_view given) {
    std::string rates;
    for (const int rate : StandardKbps(codec))
        rates += (rates.empty() ? "" : ", ") + std::to_string(rate);
    //: %1 is the option, %2 the audio codec, %3 its bitrates, %4 the value given,
    //: quoted.
    return Fill(Tr("FitCommand", "%1 takes %2 at one of its bitrates, %3 kbit/s, not %4"),
                {track, RowOf(codec).word, rates, given});
}

double RateAllowancePercent(Encoder encoder) {
    // ffmpeg 5.1 hands libsvtav1 no statistics (its first pass leaves an empty log), so the second
    // pass is one pass of VBR: 60 s of testsrc2 at 640x360 came out 2.1 %, 2.9 % and 1.9 % above
    // 250, 520 and 1170 kbit/s. The other encoders' two passes land within 1 % of their bitrate.
    return encoder == Encoder::Libsvtav1 ? 3 : 0;
}

AudioTrack EncodedTrack(AudioCodec codec, double kbps, int sampleRate) {
    // Opus encodes at 48 kHz whatever it is given.
    constexpr int OpusSampleRate = 48000;
    const int rate = sampleRate > 0 ? sampleRate : AudioTrack{}.sampleRate;
    return {.codec = codec,
            .kbps = kbps,
            .sampleRate = codec == AudioCodec::Opus ? OpusSampleRate : rate};
}

FitInput ForPasses(FitInput input, Encoder encoder) {
    input.marginPercent =
        std::min(input.marginPercent + RateAllowancePercent(encoder), MaxMarginPercent);
    return input;
}

std::int64_t AudioBitsPerSecond(double kbps) {
    // Taken down: the track never gets more than the budget counted.
    return static_cast<std::int64_t>(std::floor(kbps * 1000));
}

std::array<std::vector<std::string>, 2> FfmpegPassArguments(const PassJob& job,
                                                            const std::string& log) {
    std::array<std::vector<std::string>, 2> passes;
    for (int pass = 1; pass <= 2; ++pass)
        for (const Word& w : PassWords(job, pass))
            passes[pass - 1].push_back(w.log ? w.text + log : w.text);
    return passes;
}

std::vector<std::string> FfmpegPassLines(const std::vector<PassJob>& jobs) {
    std::vector<std::string> lines = {std::string(PassLogFolder) + "=$(mktemp -d)"};
    for (std::size_t i = 0; i < jobs.size(); ++i)
        for (int pass = 1; pass <= 2; ++pass)
            lines.push_back(PassLine(PassWords(jobs[i], pass), std::to_string(i + 1)));
    lines.push_back("rm -rf -- \"$" + std::string(PassLogFolder) + "\"");
    return lines;
}

std::string ShellWord(std::string_view word) {
    if (!word.empty() && std::ranges::all_of(word, Plain)) return std::string(word);
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string FileArgument(std::string_view name) {
    const bool relative = !name.starts_with('/');
    if (relative && (name.starts_with('-') || name.find(':') != std::string_view::npos))
        return "./" + std::string(name);
    return std::string(name);
}

}  // namespace brevolt
