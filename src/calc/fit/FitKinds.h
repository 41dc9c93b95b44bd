// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace brevolt {

// The units a target size is typed in. Discs, sticks and upload limits are sold in decimal units,
// file managers show binary ones: the unit is always said, never guessed.
enum class TargetUnit { Bytes, kB, KiB, MB, MiB, GB, GiB };

struct TargetUnitRow {
    TargetUnit unit;
    std::string_view symbol;  // as typed after a number and shown beside the field: "MiB"
    std::int64_t bytes;
};

inline constexpr std::array<TargetUnitRow, 7> TargetUnits{{
    {TargetUnit::Bytes, "bytes", 1},
    {TargetUnit::kB, "kB", 1000},
    {TargetUnit::KiB, "KiB", 1024},
    {TargetUnit::MB, "MB", 1000 * 1000},
    {TargetUnit::MiB, "MiB", 1024 * 1024},
    {TargetUnit::GB, "GB", 1000 * 1000 * 1000},
    {TargetUnit::GiB, "GiB", 1024 * 1024 * 1024},
}};

// A target people fit to, with its exact capacity. Upload limits change: their name carries the
// date they were read, and the user can type another size.
struct TargetPresetRow {
    std::string_view word;  // brevolt-calc's --target word: "dvd5"
    std::string_view name;  // as the list shows it: "DVD-5 (DVD-R)"
    std::int64_t bytes;
};

inline constexpr std::array<TargetPresetRow, 9> TargetPresets{{
    {"cd650", "CD 650 MB", 333'000LL * 2048},
    {"cd700", "CD 700 MB", 360'000LL * 2048},
    {"dvd5", "DVD-5 (DVD-R)", 2'298'496LL * 2048},
    {"dvd9", "DVD-9 (DVD-R DL)", 4'171'712LL * 2048},
    {"bd25", "BD-25", 25'025'314'816LL},
    {"bd50", "BD-50", 50'050'629'632LL},
    {"fat32", "FAT32 largest file", 4'294'967'295LL},
    {"discord", "Discord free upload (2024)", 10'000'000LL},
    // Gmail's 25 MB counts the message after base64, which takes 4 bytes for every 3 of the file.
    {"email", "E-mail attachment (25 MB sent)", 18'000'000LL},
}};

enum class AudioCodec { Aac, Opus, Vorbis, Mp3, Ac3 };

struct AudioCodecRow {
    AudioCodec codec;
    std::string_view word;     // brevolt-calc's --audio-codec word and the list's item: "aac"
    std::string_view encoder;  // ffmpeg's encoder: "aac", "libopus"
    int samplesPerFrame;       // one block of the container holds one frame
};

inline constexpr std::array<AudioCodecRow, 5> AudioCodecs{{
    {AudioCodec::Aac, "aac", "aac", 1024},
    {AudioCodec::Opus, "opus", "libopus", 960},
    {AudioCodec::Vorbis, "vorbis", "libvorbis", 1024},
    {AudioCodec::Mp3, "mp3", "libmp3lame", 1152},
    {AudioCodec::Ac3, "ac3", "ac3", 1536},
}};

enum class Container { Avi, AviOpenDml, Matroska, WebM, Mp4, Mp4BFrames, MpegTs };

struct ContainerRow {
    Container container;
    std::string_view word;       // brevolt-calc's --container word: "mkv"
    std::string_view name;       // as the list shows it: "MP4 (with B-frames)"
    std::string_view format;     // ffmpeg's -f: "matroska"
    std::string_view extension;  // of the output file: ".mkv"
    AudioCodec audio;            // the audio codec chosen when none is given
};

inline constexpr std::array<ContainerRow, 7> Containers{{
    {Container::Avi, "avi", "AVI", "avi", ".avi", AudioCodec::Mp3},
    {Container::AviOpenDml, "avi-odml", "AVI (OpenDML)", "avi", ".avi", AudioCodec::Mp3},
    {Container::Matroska, "mkv", "Matroska", "matroska", ".mkv", AudioCodec::Aac},
    {Container::WebM, "webm", "WebM", "webm", ".webm", AudioCodec::Opus},
    {Container::Mp4, "mp4", "MP4", "mp4", ".mp4", AudioCodec::Aac},
    {Container::Mp4BFrames, "mp4-bframes", "MP4 (with B-frames)", "mp4", ".mp4", AudioCodec::Aac},
    {Container::MpegTs, "ts", "MPEG-TS", "mpegts", ".ts", AudioCodec::Aac},
}};

// The codec families the quality rating knows.
enum class CodecFamily { Mpeg4Asp, H264, H265, Vp9, Av1 };

struct CodecFamilyRow {
    CodecFamily family;
    std::string_view word;  // brevolt-calc's --codec word: "h264"
    std::string_view name;  // as the list shows it: "H.264"
};

inline constexpr std::array<CodecFamilyRow, 5> CodecFamilies{{
    {CodecFamily::Mpeg4Asp, "mpeg4", "MPEG-4 ASP"},
    {CodecFamily::H264, "h264", "H.264"},
    {CodecFamily::H265, "h265", "H.265"},
    {CodecFamily::Vp9, "vp9", "VP9"},
    {CodecFamily::Av1, "av1", "AV1"},
}};

// The ffmpeg video encoders the commands are written for, each of one family.
enum class Encoder { Libx264, Libx265, LibvpxVp9, Libsvtav1, Libxvid };

struct EncoderRow {
    Encoder encoder;
    std::string_view word;  // ffmpeg's -c:v and brevolt-calc's --ffmpeg word: "libx264"
    CodecFamily family;
};

inline constexpr std::array<EncoderRow, 5> Encoders{{
    {Encoder::Libx264, "libx264", CodecFamily::H264},
    {Encoder::Libx265, "libx265", CodecFamily::H265},
    {Encoder::LibvpxVp9, "libvpx-vp9", CodecFamily::Vp9},
    {Encoder::Libsvtav1, "libsvtav1", CodecFamily::Av1},
    {Encoder::Libxvid, "libxvid", CodecFamily::Mpeg4Asp},
}};

// One audio track of the output: encoded at a bitrate, or copied from the file with its bytes.
struct AudioTrack {
    AudioCodec codec = AudioCodec::Aac;
    double kbps = 128;  // 1000 bits a second
    std::optional<std::int64_t> copiedBytes{};
    int sampleRate = 48000;
};

// The picture the quality rating is for.
struct PictureFormat {
    int width = 0;
    int height = 0;
    double fps = 0;
};

// One video that takes its share of the target: a typed length, or a file.
struct FitSource {
    double seconds = 0;
    std::vector<AudioTrack> audio{};
    std::int64_t subtitleBytes = 0;  // subtitles and attachments
    PictureFormat picture{};
};

// Everything a fit is computed from.
struct FitInput {
    std::int64_t targetBytes = 0;  // one part (disc or file)
    int parts = 1;
    Container container = Container::Matroska;
    double marginPercent = 2;
    CodecFamily family = CodecFamily::H264;
    std::vector<FitSource> sources{};  // one, or several sharing the target
};

}  // namespace brevolt
