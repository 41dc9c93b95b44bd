// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fit/FitBudget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/fit/ContainerOverhead.h"
#include "numtext/TextToNumber.h"
#include "text/Tr.h"

namespace brevolt {
namespace {

template <typename Row, std::size_t N, typename Kind>
const Row& FindRow(const std::array<Row, N>& rows, Kind kind, Kind Row::*field) {
    for (const Row& row : rows)
        if (row.*field == kind) return row;
    return rows.front();
}

// The bits-per-pixel bands, H.264's from the Kush gauge (0.07 for low motion, 0.14 medium, 0.28
// high: what each needs to look good); the newer families need less for the same picture.
constexpr BppBands H264Bands{0.015, 0.07, 0.14, 0.28};
constexpr double H265Ratio = 0.5;
constexpr double Vp9Ratio = 0.6;
constexpr double Av1GoodBpp = 0.045;  // at SD
// Xvid's long-standing guidance: below 0.12 poor, from 0.15 fair, from 0.20 good, above 0.30 it
// gains little.
constexpr BppBands Mpeg4AspBands{0.05, 0.15, 0.20, 0.30};

constexpr BppBands Scaled(BppBands b, double ratio) {
    return {b.floor * ratio, b.fair * ratio, b.good * ratio, b.excellent * ratio};
}

// A size computed in doubles as whole bytes: what no input can make overflow.
constexpr double MaxWholeBytes = 9.0e18;
std::int64_t WholeUp(double bytes) {
    if (!(bytes > 0)) return 0;
    return static_cast<std::int64_t>(std::min(std::ceil(bytes), MaxWholeBytes));
}
std::int64_t Sum(std::int64_t a, std::int64_t b) {
    constexpr auto most = static_cast<std::int64_t>(MaxWholeBytes);
    return a > most - b ? most : a + b;
}
// Above this no encoder takes a bitrate, and bits a second stay well inside 64 bits.
constexpr double MaxVideoBitsPerSecond = 1e15;

// What a size may be read as: the user's decimal separator, then the command's '.'. Neither reads
// grouping separators, so that "4.700" can never be taken for 4,700 by one and 4.7 by the other.
std::optional<double> SizeNumber(std::string_view text, const Separators& separators) {
    if (auto n = TextToNumber(text, Separators{separators.decimal, ""})) return n;
    return TextToNumber(text, Separators{".", ""});
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool LengthFits(double seconds) {
    return std::isfinite(seconds) && seconds > 0 && seconds <= MaxFitSeconds;
}

struct Planned {
    ContainerStreams streams;
    double weight = 1;      // what its video bits a second are in proportion to
    double fixedBytes = 0;  // overhead without the video, unrounded
    double reserve = 0;     // for the rounding up of each overhead line and of the video
};

}  // namespace

const TargetUnitRow& RowOf(TargetUnit unit) {
    return FindRow(TargetUnits, unit, &TargetUnitRow::unit);
}
const AudioCodecRow& RowOf(AudioCodec codec) {
    return FindRow(AudioCodecs, codec, &AudioCodecRow::codec);
}
const ContainerRow& RowOf(Container container) {
    return FindRow(Containers, container, &ContainerRow::container);
}
const CodecFamilyRow& RowOf(CodecFamily family) {
    return FindRow(CodecFamilies, family, &CodecFamilyRow::family);
}
const EncoderRow& RowOf(Encoder encoder) {
    return FindRow(Encoders, encoder, &EncoderRow::encoder);
}

std::optional<TargetUnit> TargetUnitOf(std::string_view symbol) {
    for (const TargetUnitRow& row : TargetUnits)
        if (row.symbol == symbol) return row.unit;
    return std::nullopt;
}

const TargetPresetRow* TargetPresetOf(std::string_view word) {
    for (const TargetPresetRow& row : TargetPresets)
        if (row.word == word) return &row;
    return nullptr;
}

std::optional<std::int64_t> BytesOf(double number, TargetUnit unit) {
    if (!std::isfinite(number) || !(number > 0)) return std::nullopt;
    const double exact = number * static_cast<double>(RowOf(unit).bytes);
    if (!(exact <= static_cast<double>(MaxTargetBytes))) return std::nullopt;
    // "4.35" is a shade below 4.35 as a double: a product a hair below a whole byte is that byte.
    const double nearest = std::round(exact);
    const double bytes = std::abs(exact - nearest) <= exact * 1e-12 ? nearest : std::floor(exact);
    if (bytes < 1) return std::nullopt;
    return static_cast<std::int64_t>(bytes);
}

std::optional<std::int64_t> TargetBytesOf(std::string_view text, const Separators& separators) {
    text = Trimmed(text);
    if (text.empty()) return std::nullopt;
    if (const TargetPresetRow* preset = TargetPresetOf(text)) return preset->bytes;
    const TargetUnitRow* unit = nullptr;
    for (const TargetUnitRow& row : TargetUnits)
        if (text.ends_with(row.symbol) && (!unit || row.symbol.size() > unit->symbol.size()))
            unit = &row;
    const std::string_view number = unit ? text.substr(0, text.size() - unit->symbol.size()) : text;
    const std::optional<double> n = SizeNumber(number, separators);
    if (!n) return std::nullopt;
    return BytesOf(*n, unit ? unit->unit : TargetUnit::Bytes);
}

BppBands BandsOf(CodecFamily family) {
    switch (family) {
        case CodecFamily::Mpeg4Asp:
            return Mpeg4AspBands;
        case CodecFamily::H264:
            return H264Bands;
        case CodecFamily::H265:
            return Scaled(H264Bands, H265Ratio);
        case CodecFamily::Vp9:
            return Scaled(H264Bands, Vp9Ratio);
        case CodecFamily::Av1:
            return Scaled(H264Bands, Av1GoodBpp / H264Bands.good);
    }
    return H264Bands;
}

BppRating RatingOf(double bpp, CodecFamily family) {
    if (!std::isfinite(bpp) || !(bpp > 0)) return BppRating::Unknown;
    const BppBands b = BandsOf(family);
    if (bpp >= b.excellent) return BppRating::Excellent;
    if (bpp >= b.good) return BppRating::Good;
    if (bpp >= b.fair) return BppRating::Fair;
    if (bpp >= b.floor) return BppRating::Poor;
    return BppRating::TooLow;
}

std::string BppRatingWords(BppRating rating) {
    switch (rating) {
        case BppRating::Unknown:
            return "";
        case BppRating::TooLow:
            return Tr("FitSheet", "too low");
        case BppRating::Poor:
            return Tr("FitSheet", "poor");
        case BppRating::Fair:
            return Tr("FitSheet", "fair");
        case BppRating::Good:
            return Tr("FitSheet", "good");
        case BppRating::Excellent:
            return Tr("FitSheet", "excellent");
    }
    return "";
}

namespace {

// One source's audio, subtitles and overhead before its video: what the video's share is planned
// around, written into its steps.
Planned PlanWithoutVideo(const FitSource& source, const FitInput& input, double perFile,
                         bool pictures, FitSourceSteps& src) {
    src.seconds = source.seconds;
    // A length typed without a frame rate counts 30 frames a second: no more overhead a second
    // than most videos have, a little less than those at 50 or 60.
    src.fps = std::isfinite(source.picture.fps) && source.picture.fps > 0 ? source.picture.fps
                                                                          : FitFallbackFps;
    src.frames = std::ceil(src.seconds * src.fps);
    src.width = std::max(0, source.picture.width);
    src.height = std::max(0, source.picture.height);
    Planned plan;
    plan.streams = {
        .seconds = src.seconds, .frames = src.frames, .files = input.parts, .fileBytes = perFile};
    for (const AudioTrack& track : source.audio) {
        FitAudioSteps& a = src.audio.emplace_back();
        a.codec = track.codec;
        const double rate = track.sampleRate > 0 ? track.sampleRate : AudioTrack{}.sampleRate;
        a.blocks = std::ceil(rate * src.seconds / RowOf(track.codec).samplesPerFrame);
        a.copied = track.copiedBytes.has_value();
        if (a.copied) {
            a.bytes = std::max<std::int64_t>(0, *track.copiedBytes);
            a.kbps = static_cast<double>(a.bytes) * 8 / src.seconds / 1000;
        } else {
            a.kbps = std::isfinite(track.kbps) ? std::max(0.0, track.kbps) : 0;
            a.bytes = WholeUp(a.kbps * 1000 * src.seconds / 8);
        }
        src.audioBytes = Sum(src.audioBytes, a.bytes);
        plan.streams.audio.push_back({a.codec, a.blocks, a.bytes});
    }
    src.subtitleBytes = std::max<std::int64_t>(0, source.subtitleBytes);
    plan.streams.subtitleBytes = src.subtitleBytes;
    src.overhead = OverheadLines(input.container, plan.streams, 0);
    for (const OverheadLine& line : src.overhead) {
        plan.fixedBytes += line.count * line.each;
        src.overheadBytes = Sum(src.overheadBytes, WholeUp(line.bytes));
    }
    plan.reserve = static_cast<double>(src.overhead.size()) + 2;
    plan.weight = pictures ? src.width * static_cast<double>(src.height) * src.fps : 1;
    return plan;
}

// The room left, shared by the sources' weights, as each one's video bitrate, bytes, overhead
// and bits per pixel; the fit's totals, its rating and whether it falls below the floor.
void SpendRoomOnVideo(FitSteps& s, const std::vector<Planned>& plans, const FitInput& input,
                      double room, double weightSeconds, bool pictures) {
    // The video's bytes come with a share of overhead of their own (the packets that carry them):
    // the budget is linear in them, and solves at once.
    const double bytesPerWeightSecond =
        room / ((1 + OverheadVideoShare(input.container)) * weightSeconds);
    double lowestBpp = std::numeric_limits<double>::infinity();
    bool belowKbps = false;
    for (std::size_t i = 0; i < s.sources.size(); ++i) {
        FitSourceSteps& src = s.sources[i];
        const double bits =
            std::min(8 * bytesPerWeightSecond * plans[i].weight, MaxVideoBitsPerSecond);
        src.videoBitsPerSecond = static_cast<std::int64_t>(std::floor(bits));
        src.kbps = static_cast<double>(src.videoBitsPerSecond) / 1000;
        src.videoBytes = WholeUp(static_cast<double>(src.videoBitsPerSecond) * src.seconds / 8);
        src.overhead =
            OverheadLines(input.container, plans[i].streams, static_cast<double>(src.videoBytes));
        src.overheadBytes = 0;
        for (const OverheadLine& line : src.overhead)
            src.overheadBytes = Sum(src.overheadBytes, WholeUp(line.bytes));
        src.totalBytes =
            Sum(Sum(src.videoBytes, src.audioBytes), Sum(src.subtitleBytes, src.overheadBytes));
        if (pictures) {
            src.bpp = static_cast<double>(src.videoBitsPerSecond) / plans[i].weight;
            lowestBpp = std::min(lowestBpp, src.bpp);
        }
        belowKbps = belowKbps || src.kbps < MinVideoKbps;
        s.videoBytes = Sum(s.videoBytes, src.videoBytes);
        s.overheadBytes = Sum(s.overheadBytes, src.overheadBytes);
        s.outputBytes = Sum(s.outputBytes, src.totalBytes);
    }
    if (pictures) {
        s.bpp = lowestBpp;
        s.rating = RatingOf(s.bpp, input.family);
    }
    if ((pictures && s.bpp < s.floorBpp) || belowKbps) s.refusal = FitRefusal::BelowFloor;
}

}  // namespace

FitSteps FitWorking(const FitInput& input) {
    FitSteps s{.targetBytes = input.targetBytes,
               .parts = input.parts,
               .container = input.container,
               .modelName = OverheadModelName(input.container),
               .family = input.family};
    s.marginPercent = std::isfinite(input.marginPercent)
                          ? std::clamp(input.marginPercent, 0.0, MaxMarginPercent)
                          : DefaultMarginPercent;
    const BppBands bands = BandsOf(input.family);
    s.floorBpp = bands.floor;
    s.floorKbps = MinVideoKbps;
    if (input.targetBytes <= 0 || input.targetBytes > MaxTargetBytes || input.parts < 1 ||
        input.parts > MaxFitParts || input.sources.empty()) {
        s.refusal = FitRefusal::NoTarget;
        return s;
    }
    s.totalBytes = input.targetBytes * input.parts;
    s.marginBytes = WholeUp(static_cast<double>(s.totalBytes) * s.marginPercent / 100);
    s.usableBytes = s.totalBytes - s.marginBytes;

    for (const FitSource& source : input.sources) {
        if (!LengthFits(source.seconds)) {
            s.refusal = FitRefusal::NoLength;
            FitSourceSteps& shown = s.sources.emplace_back();
            shown.seconds = source.seconds;
            return s;
        }
    }

    // Equal bits per pixel need every picture's size; without one, equal bitrates.
    const bool pictures = std::all_of(input.sources.begin(), input.sources.end(), [](auto& src) {
        return src.picture.width > 0 && src.picture.height > 0;
    });
    const double perFile = static_cast<double>(s.usableBytes) / input.parts /
                           static_cast<double>(input.sources.size());
    std::vector<Planned> plans;
    double room = static_cast<double>(s.usableBytes);
    // The doubles below round by about one part in 10^16: far less than this keeps back.
    room -= std::ceil(room * 1e-12);
    double weightSeconds = 0;
    for (const FitSource& source : input.sources) {
        FitSourceSteps& src = s.sources.emplace_back();
        Planned plan = PlanWithoutVideo(source, input, perFile, pictures, src);
        weightSeconds += plan.weight * src.seconds;
        room -= static_cast<double>(src.audioBytes) + static_cast<double>(src.subtitleBytes) +
                plan.fixedBytes + plan.reserve;
        s.neededBytes =
            Sum(s.neededBytes, Sum(Sum(src.audioBytes, src.subtitleBytes), src.overheadBytes));
        plans.push_back(std::move(plan));
    }

    for (const FitSourceSteps& src : s.sources) {
        s.audioBytes = Sum(s.audioBytes, src.audioBytes);
        s.subtitleBytes = Sum(s.subtitleBytes, src.subtitleBytes);
    }
    if (!(room > 0)) {
        s.refusal = FitRefusal::NoRoom;
        for (const FitSourceSteps& src : s.sources)
            s.overheadBytes = Sum(s.overheadBytes, src.overheadBytes);
        return s;
    }

    SpendRoomOnVideo(s, plans, input, room, weightSeconds, pictures);
    return s;
}

FitCorrection CorrectionWorking(const FitSteps& steps, std::int64_t firstEncodeBytes,
                                std::size_t source) {
    FitCorrection c{.source = source, .measuredBytes = firstEncodeBytes};
    if (steps.refusal != FitRefusal::None || source >= steps.sources.size()) return c;
    const FitSourceSteps& src = steps.sources[source];
    c.plannedBytes = src.totalBytes;
    c.plannedVideoBytes = src.videoBytes;
    c.firstKbps = src.kbps;
    if (firstEncodeBytes <= 0) return c;
    c.missBytes = firstEncodeBytes - c.plannedBytes;
    // The audio, subtitles and headers come out as counted; what the whole missed by, the video
    // missed by, and the encoder misses in proportion to the bitrate it is given.
    const double videoCameOut = static_cast<double>(c.plannedVideoBytes + c.missBytes);
    if (!(videoCameOut > 0) || c.plannedVideoBytes <= 0) return c;
    c.scale = static_cast<double>(c.plannedVideoBytes) / videoCameOut;
    c.kbps = std::floor(static_cast<double>(src.videoBitsPerSecond) * c.scale) / 1000;
    return c;
}

double CorrectedKbps(const FitSteps& steps, std::int64_t firstEncodeBytes, std::size_t source) {
    return CorrectionWorking(steps, firstEncodeBytes, source).kbps;
}

}  // namespace brevolt
