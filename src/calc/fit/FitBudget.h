// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/fit/FitKinds.h"
#include "numtext/Separators.h"

namespace brevolt {

// The largest size a target may have: 2^53 bytes, the last whole number a double holds exactly.
inline constexpr std::int64_t MaxTargetBytes = 9'007'199'254'740'992LL;
// The limits of the rest of a fit's input, for the window's guards and the command's options.
inline constexpr int MaxFitParts = 1000;
inline constexpr double MaxFitSeconds = 1'000'000;  // about eleven and a half days
inline constexpr double DefaultMarginPercent = 2;
inline constexpr double MaxMarginPercent = 50;
// An audio track's bitrate in kbit/s: far above any audio codec's.
inline constexpr double MaxAudioKbps = 10'000;
inline constexpr double MaxFitFps = 1000;
// A side of the picture in pixels, beyond every encoder's largest.
inline constexpr int MaxPictureSide = 65'536;

// The rows of the kinds, by their values.
const TargetUnitRow& RowOf(TargetUnit unit);
const AudioCodecRow& RowOf(AudioCodec codec);
const ContainerRow& RowOf(Container container);
const CodecFamilyRow& RowOf(CodecFamily family);
const EncoderRow& RowOf(Encoder encoder);

// The unit of a symbol exactly as TargetUnits writes it ("MiB"; "mib" is none), the preset of a
// word exactly as TargetPresets writes it ("dvd5").
std::optional<TargetUnit> TargetUnitOf(std::string_view symbol);
const TargetPresetRow* TargetPresetOf(std::string_view word);

// A number of a unit in whole bytes, rounded down; none for a number that is not above 0, not
// finite, less than one byte or above MaxTargetBytes.
std::optional<std::int64_t> BytesOf(double number, TargetUnit unit);

// A target as typed: a preset's word, or a number with a unit after it ("3MB", "4.7 GB", "5MiB")
// or alone for bytes ("700000000"). The number takes the user's decimal separator or '.', and no
// grouping. None for anything else, and for what BytesOf refuses.
std::optional<std::int64_t> TargetBytesOf(std::string_view text, const Separators& separators);

// How the picture's bits per pixel compare with what its codec family needs: a guide.
enum class BppRating { Unknown, TooLow, Poor, Fair, Good, Excellent };

// The rating's words in the user's language: "poor", "fair", "good"; empty for Unknown.
std::string BppRatingWords(BppRating rating);

// The bits per pixel from which each rating starts for a family; Poor starts at the floor, below
// which the family gives no watchable picture and a fit is refused.
struct BppBands {
    double floor;
    double fair;
    double good;
    double excellent;
};
BppBands BandsOf(CodecFamily family);
BppRating RatingOf(double bpp, CodecFamily family);

// What the container adds to the streams, one line a kind of thing it adds.
enum class OverheadPart {
    Headers,      // per file: the file's headers and the video stream's
    VideoFrames,  // per video frame: its chunk, block, sample-table entries or PES packet
    AudioTracks,  // per audio track and file: its header, its codec's set-up
    AudioBlocks,  // per audio block of a track
    AudioChunks,  // per chunk of a track's blocks between two video frames (MP4)
    AudioPes,     // per PES packet of a track's blocks (MPEG-TS)
    Clusters,     // per second: Matroska's cluster headers and cues
    RiffLists,    // per RIFF list of an OpenDML file
    Index,        // per chunk in an OpenDML file's first GiB, which keeps the old index too
    Packets,      // a share of every byte the streams carry (MPEG-TS packet headers)
    Tables,       // per second: the tables sent again and again (PAT, PMT, SDT)
};

struct OverheadLine {
    OverheadPart part = OverheadPart::Headers;
    int track = -1;    // the audio track (from 0) of the Audio lines, -1 for others
    double count = 0;  // how many (frames, blocks, seconds, files); the bytes carried for Packets
    double each = 0;   // bytes each; for Packets the share of a byte
    double bytes = 0;  // count × each, rounded up
};

// One audio track's share of the budget.
struct FitAudioSteps {
    AudioCodec codec = AudioCodec::Aac;
    double kbps = 0;  // as encoded, or as the copied bytes make it over the length
    bool copied = false;
    double blocks = 0;  // sample rate × seconds ÷ samples per block
    std::int64_t bytes = 0;
};

// One source's share of the target, and the bitrate that fills it.
struct FitSourceSteps {
    double seconds = 0;
    double fps = 0;  // as given, or FitFallbackFps when none was
    double frames = 0;
    int width = 0;
    int height = 0;
    std::vector<FitAudioSteps> audio{};
    std::int64_t audioBytes = 0;
    std::int64_t subtitleBytes = 0;  // subtitles and attachments
    std::vector<OverheadLine> overhead{};
    std::int64_t overheadBytes = 0;
    std::int64_t videoBytes = 0;          // the video bits per second over the length
    std::int64_t videoBitsPerSecond = 0;  // rounded down to whole bits
    double kbps = 0;                      // videoBitsPerSecond ÷ 1000
    double bpp = 0;                       // 0 without a picture size
    std::int64_t totalBytes = 0;          // all this source's output comes to
};

// Why a fit gives no bitrate.
enum class FitRefusal {
    None,
    NoTarget,   // the target, or the parts, are not above 0
    NoLength,   // a source's length is not above 0
    NoRoom,     // audio + subtitles + overhead take all the usable bytes or more
    BelowFloor  // the video's bits per pixel (or bitrate) fall below the family's floor
};

// A fit's working as data. Bytes are whole bytes; kbit/s are 1000 bits a second.
struct FitSteps {
    std::int64_t targetBytes = 0;  // one part
    int parts = 1;
    std::int64_t totalBytes = 0;  // target × parts
    double marginPercent = 0;
    std::int64_t marginBytes = 0;
    std::int64_t usableBytes = 0;  // total less the margin
    Container container = Container::Matroska;
    std::string modelName{};  // the container overhead model's name, in the user's language
    CodecFamily family = CodecFamily::H264;
    std::vector<FitSourceSteps> sources{};
    std::int64_t audioBytes = 0;     // all sources together
    std::int64_t subtitleBytes = 0;  // all sources together
    std::int64_t overheadBytes = 0;  // all sources together
    std::int64_t videoBytes = 0;     // all sources together
    std::int64_t outputBytes = 0;    // everything, at most usableBytes
    double bpp = 0;                  // shared by every source with a picture size
    BppRating rating = BppRating::Unknown;
    FitRefusal refusal = FitRefusal::None;
    std::int64_t neededBytes = 0;  // NoRoom: what audio, subtitles and overhead need
    double floorBpp = 0;           // the family's floor, for a picture of a known size
    double floorKbps = 0;          // MinVideoKbps, for any picture
};

// The frame rate counted for a length typed without one.
inline constexpr double FitFallbackFps = 30;
// No encoder's rate control holds below this video bitrate, whatever the picture.
inline constexpr double MinVideoKbps = 16;

// The video bitrate that makes each source, with its audio, subtitles and its container's
// overhead, fit the target's parts less the margin. Several sources share it at equal bits per
// pixel (each its own bitrate), or at equal bitrates when one has no picture size.
FitSteps FitWorking(const FitInput& input);

// A second try, from the size the first encode of a source came out at (all its parts together):
// the steps.
struct FitCorrection {
    std::size_t source = 0;
    std::int64_t plannedBytes = 0;   // the source's total as fitted
    std::int64_t measuredBytes = 0;  // as the first encode came out
    std::int64_t missBytes = 0;      // measured − planned: above 0 when it came out larger
    std::int64_t plannedVideoBytes = 0;
    double scale = 0;  // planned video ÷ (planned video + miss)
    double firstKbps = 0;
    double kbps = 0;  // the bitrate for the second try; 0 when none can be given
};

// The miss is put on the video alone, and the video scaled so that the whole lands where it was
// planned, which keeps the margin. No bitrate (0) for a refused fit, a first size not above 0,
// or a miss that leaves the video nothing.
FitCorrection CorrectionWorking(const FitSteps& steps, std::int64_t firstEncodeBytes,
                                std::size_t source = 0);
double CorrectedKbps(const FitSteps& steps, std::int64_t firstEncodeBytes, std::size_t source = 0);

}  // namespace brevolt
