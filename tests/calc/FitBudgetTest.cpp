// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Locales.h"
#include "calc/fit/ContainerOverhead.h"
#include "calc/fit/FitBudget.h"

namespace brevolt {
namespace {

using test::DecimalComma;
using test::Reference;

// Widens byte counts for mixed arithmetic. The conversion is exact up to 2^53.
double D(std::int64_t bytes) { return static_cast<double>(bytes); }

TEST(FitTargets, EveryPresetHasItsExactBytes) {
    struct Case {
        const char* word;
        std::int64_t bytes;
    };
    const std::vector<Case> cases = {
        {"cd650", 681'984'000},   {"cd700", 737'280'000},   {"dvd5", 4'707'319'808},
        {"dvd9", 8'543'666'176},  {"bd25", 25'025'314'816}, {"bd50", 50'050'629'632},
        {"fat32", 4'294'967'295}, {"discord", 10'000'000},  {"email", 18'000'000},
    };
    // Stops the test when a preset is added without a row here.
    ASSERT_EQ(cases.size(), TargetPresets.size());
    for (const Case& c : cases) {
        // A preset's word is read the same whatever the separators, so both locales must give the
        // same bytes.
        EXPECT_EQ(TargetBytesOf(c.word, Reference), c.bytes) << c.word;
        EXPECT_EQ(TargetBytesOf(c.word, DecimalComma), c.bytes) << c.word;
    }
}

TEST(FitTargets, ReadsANumberWithItsUnit) {
    struct Case {
        const char* text;
        // A reference, so the separators must outlive the table; the rows bind to objects from the
        // test namespace and not to temporaries.
        const Separators& separators;
        // Empty when the text must be refused.
        std::optional<std::int64_t> bytes;
    };
    // The text becomes a number times its unit, cut down to whole bytes. 4.35 has no exact binary
    // form, yet 4.35GB must not come out a byte short. The limit is 2^53, up to which doubles hold
    // each whole number: 9007199254740992 passes and the next double, two higher, is refused.
    // 0.5bytes is cut down to zero and so refused. Unit symbols are case-sensitive, and preset
    // words take neither capitals nor spaces.
    const std::vector<Case> cases = {
        {"3MB", Reference, 3'000'000},
        {"5MiB", Reference, 5 * 1024 * 1024},
        {"4.7GB", Reference, 4'700'000'000},
        {"4.35GB", Reference, 4'350'000'000},
        {"700000000", Reference, 700'000'000},
        {"650 MB", Reference, 650'000'000},
        {" 1.5 kB ", Reference, 1500},
        {"2KiB", Reference, 2048},
        {"1GiB", Reference, 1024LL * 1024 * 1024},
        {"12 bytes", Reference, 12},
        {"1.9bytes", Reference, 1},
        {"1e3MB", Reference, 1'000'000'000},
        {"9007199254740992", Reference, 9'007'199'254'740'992},
        {"4,7GB", DecimalComma, 4'700'000'000},
        {"4.7GB", DecimalComma, 4'700'000'000},
        // Sizes take no grouping, so that neither reading of "1.000" is guessed.
        {"1.000MB", DecimalComma, 1'000'000},
        {"4,700MB", Reference, std::nullopt},
        {"", Reference, std::nullopt},
        {"   ", Reference, std::nullopt},
        {"-1MB", Reference, std::nullopt},
        {"0MB", Reference, std::nullopt},
        {"0.5bytes", Reference, std::nullopt},
        {"1e400GB", Reference, std::nullopt},
        {"9007199254740994", Reference, std::nullopt},
        {"9000000TB", Reference, std::nullopt},
        {"5 XB", Reference, std::nullopt},
        {"3mb", Reference, std::nullopt},
        {"3 mib", Reference, std::nullopt},
        {"MB", Reference, std::nullopt},
        {"DVD5", Reference, std::nullopt},
        {"dvd 5", Reference, std::nullopt},
        {"3MB MB", Reference, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TargetBytesOf(c.text, c.separators), c.bytes) << c.text;
}

TEST(FitTargets, BytesOfEveryUnitRoundDownAndRefuseNonsense) {
    // Walks the table of units, so a new unit is covered without a new row here: its factor, the
    // lookup of its symbol and its use in text must agree.
    for (const TargetUnitRow& row : TargetUnits) {
        EXPECT_EQ(BytesOf(1, row.unit), row.bytes) << row.symbol;
        EXPECT_EQ(BytesOf(3, row.unit), 3 * row.bytes) << row.symbol;
        EXPECT_EQ(TargetUnitOf(row.symbol), row.unit) << row.symbol;
        EXPECT_EQ(TargetBytesOf("2" + std::string(row.symbol), Reference), 2 * row.bytes);
    }
    // Fractions of a unit count, fractions of a byte don't: 2.5 KiB is 2560 bytes, while 0.0015 kB
    // is 1.5 and gives 1.
    EXPECT_EQ(BytesOf(2.5, TargetUnit::KiB), 2560);
    EXPECT_EQ(BytesOf(1.9999, TargetUnit::Bytes), 1);
    EXPECT_EQ(BytesOf(0.0015, TargetUnit::kB), 1);
    // 1e7 would be a fine number of bytes, so it is tried in GiB, where it makes about 1.07e16 and
    // passes the limit of 2^53. 0.4 bytes is cut down to zero, which counts as no size.
    for (double bad : {0.0, -1.0, 0.4, std::nan(""), HUGE_VAL, -HUGE_VAL, 1e7})
        EXPECT_EQ(BytesOf(bad, bad == 1e7 ? TargetUnit::GiB : TargetUnit::Bytes), std::nullopt)
            << bad;
}

// One minute at 25 frames a second with one track at 48 kHz, 128 kbit/s: 1,500 frames, 2,813 AAC
// blocks (2,812.5), 2,500 MP3 blocks, 3,000 Opus blocks, and 960,000 bytes of audio.
TEST(FitOverhead, EachModelAddsWhatItsStructuresTake) {
    // `blocks` is the number of audio blocks in the one track, `fileBytes` the size of the file
    // the overhead is for, and `bytes` the sum expected over the lines of the model.
    struct Case {
        Container container;
        AudioCodec codec;
        double blocks;
        double fileBytes;
        double bytes;
    };
    // One minute at 1 Mbit/s. Only the MPEG-TS row depends on it, because its packet headers are
    // charged on all that the packets carry.
    const double video = 7'500'000;
    // MPEG-TS: 8 AAC blocks of 348.3 bytes with their ADTS headers go to a PES packet.
    const double tsCarried = video + 960'000 + 1500 * 125 + 2813 * 7 + 352 * 154;
    // Each sum is written as the model's own terms. Plain AVI: 6144 fixed, 25 for each frame, 4352
    // for the track and 25 for each block make 110496. The two OpenDML rows differ only in file
    // size: at 3 GiB the 16-byte charge falls from 4000 times to 1334 and two lots of 512 are
    // added. MPEG-TS pays 4 header bytes for each 184 carried, 189596 here, on top of its other
    // terms.
    const std::vector<Case> cases = {
        {Container::Avi, AudioCodec::Mp3, 2500, 1e7, 6144 + 1500 * 25 + 4352 + 2500 * 25},
        {Container::AviOpenDml, AudioCodec::Mp3, 2500, 3 * 1073741824.0,
         6144 + 1500 * 17 + 4352 + 2500 * 17 + 1334 * 16 + 2 * 512},
        {Container::AviOpenDml, AudioCodec::Mp3, 2500, 1e7,
         6144 + 1500 * 17 + 4352 + 2500 * 17 + 4000 * 16},
        {Container::Matroska, AudioCodec::Aac, 2813, 1e7,
         1024 + 1500 * 8 + 256 + 2813 * 8 + 60 * 12},
        {Container::Matroska, AudioCodec::Vorbis, 2813, 1e7,
         1024 + 1500 * 8 + 256 + 4096 + 2813 * 8 + 60 * 12},
        {Container::WebM, AudioCodec::Opus, 3000, 1e7, 1024 + 1500 * 8 + 256 + 3000 * 8 + 60 * 12},
        {Container::Mp4, AudioCodec::Aac, 2813, 1e7, 1024 + 1500 * 8 + 512 + 2813 * 4 + 1500 * 16},
        {Container::Mp4BFrames, AudioCodec::Aac, 2813, 1e7,
         1024 + 1500 * 16 + 512 + 2813 * 4 + 1500 * 16},
        {Container::MpegTs, AudioCodec::Aac, 2813, 1e7,
         564 + 1500 * 125 + 2813 * 7 + 352 * 154 + std::ceil(tsCarried * 4 / 184) + 60 * 23 * 188},
    };
    for (const Case& c : cases) {
        const ContainerStreams streams{.seconds = 60,
                                       .frames = 1500,
                                       .audio = {{c.codec, c.blocks, 960'000}},
                                       .fileBytes = c.fileBytes};
        double sum = 0;
        for (const OverheadLine& line : OverheadLines(c.container, streams, video)) {
            // Each line is rounded up by itself, so the sum is a whole number and can be compared
            // exactly.
            EXPECT_EQ(line.bytes, std::ceil(line.count * line.each));
            sum += line.bytes;
        }
        EXPECT_EQ(sum, c.bytes) << RowOf(c.container).word;
        EXPECT_FALSE(OverheadModelName(c.container).empty());
    }
}

// OverheadVideoShare must match the slope of the overhead lines, so the lines are summed for no
// video and for 1e9 bytes and the difference is compared with the share. For MPEG-TS, at 4 bytes
// for each 184, that is about 21.7 million bytes.
TEST(FitOverhead, OnlyThePacketsGrowWithTheVideo) {
    for (const ContainerRow& row : Containers) {
        // The file size is left at its default for both sums, so nothing but the video bytes
        // differs between them.
        const ContainerStreams streams{
            .seconds = 600, .frames = 15000, .audio = {{row.audio, 28125, 9'600'000}}};
        double without = 0;
        double with = 0;
        for (const OverheadLine& line : OverheadLines(row.container, streams, 0))
            without += line.bytes;
        for (const OverheadLine& line : OverheadLines(row.container, streams, 1e9))
            with += line.bytes;
        // Rounding a growing line up to a whole byte can move the difference by less than one,
        // hence the tolerance of 1.
        EXPECT_NEAR(with - without, 1e9 * OverheadVideoShare(row.container), 1) << row.word;
    }
}

// Builds a source with the given number of AAC tracks, whatever container the test uses. The
// defaults give a 720p picture at 25 frames a second; a width, height or rate of 0 stands for an
// unknown picture.
FitSource Source(double seconds, int tracks, int width = 1280, int height = 720, double fps = 25) {
    FitSource source{.seconds = seconds, .picture = {width, height, fps}};
    // The tracks get 96, 128, 160 kbit/s and so on, so that mixing them up changes the sums.
    for (int t = 0; t < tracks; ++t)
        source.audio.push_back({.codec = AudioCodec::Aac, .kbps = 96.0 + 32 * t});
    return source;
}

// What a fit's steps must add up to, whatever it fitted.
void ExpectConsistent(const FitSteps& s) {
    std::int64_t output = 0;
    for (const FitSourceSteps& src : s.sources) {
        // Video bytes come from the whole bits a second that an encoder is given, rounded up: the
        // plan must cover a last partial byte.
        EXPECT_EQ(src.videoBytes,
                  static_cast<std::int64_t>(
                      std::ceil(static_cast<double>(src.videoBitsPerSecond) * src.seconds / 8)));
        std::int64_t overhead = 0;
        // Overhead lines hold whole numbers in doubles, so the cast loses nothing.
        for (const OverheadLine& line : src.overhead)
            overhead += static_cast<std::int64_t>(line.bytes);
        EXPECT_EQ(src.overheadBytes, overhead);
        EXPECT_EQ(src.totalBytes,
                  src.videoBytes + src.audioBytes + src.subtitleBytes + src.overheadBytes);
        output += src.totalBytes;
    }
    // The output is added up twice, by source and by kind of data, so a kind left out of one total
    // shows up.
    EXPECT_EQ(s.outputBytes, output);
    EXPECT_EQ(s.outputBytes, s.videoBytes + s.audioBytes + s.subtitleBytes + s.overheadBytes);
}

TEST(FitBudget, NeverGoesAboveTheTargetAndLeavesLittleOfItUnused) {
    // Counts the plans that got as far as a bitrate, including those refused for being below the
    // floor.
    int fitted = 0;
    for (const ContainerRow& row : Containers)
        for (const char* word : {"discord", "cd700", "dvd5", "bd50"})
            for (int parts : {1, 3})
                for (int tracks : {0, 1, 3})
                    for (double seconds : {60.0, 5400.0, MaxFitSeconds}) {
                        // No margin is given, so the default applies, which the 0.02 below expects
                        // to be 2 percent.
                        const FitInput input{.targetBytes = TargetPresetOf(word)->bytes,
                                             .parts = parts,
                                             .container = row.container,
                                             .sources = {Source(seconds, tracks)}};
                        const FitSteps s = FitWorking(input);
                        const std::string name = std::string(row.word) + " " + word + " × " +
                                                 std::to_string(parts) + ", " +
                                                 std::to_string(tracks) + " tracks, " +
                                                 std::to_string(seconds) + " s";
                        EXPECT_EQ(s.totalBytes, input.targetBytes * parts) << name;
                        // The margin is rounded up, which rounds the usable part down. For one
                        // cd700 it is 14,745,600 bytes, leaving 722,534,400.
                        EXPECT_EQ(s.usableBytes, s.totalBytes - static_cast<std::int64_t>(std::ceil(
                                                                    D(s.totalBytes) * 0.02)))
                            << name;
                        // When audio, subtitles and overhead alone fill the space there is no
                        // video to check, only that the bytes needed really reach the usable ones.
                        // The small relative slack allows for floating-point rounding.
                        if (s.refusal == FitRefusal::NoRoom) {
                            EXPECT_GE(D(s.neededBytes), D(s.usableBytes) * (1 - 1e-9)) << name;
                            continue;
                        }
                        ++fitted;
                        ExpectConsistent(s);
                        // The upper limit has no tolerance, while the lower one does: a bitrate
                        // cut down to whole bits a second leaves up to seconds / 8 bytes unused,
                        // 675 for 5400 s.
                        EXPECT_LE(s.outputBytes, s.usableBytes) << name;
                        // What whole bits a second and the rounding of each line leave unused.
                        EXPECT_GE(D(s.outputBytes),
                                  D(s.usableBytes) - 200 - seconds / 8 - D(s.usableBytes) / 1e9)
                            << name;
                    }
    // Keeps the sweep from passing because nearly all its plans were refused.
    EXPECT_GT(fitted, 300);
}

TEST(FitBudget, SourcesShareTheTargetAtEqualBitsPerPixel) {
    // The three sources differ in length, picture, frame rate and number of tracks, so that only a
    // shared number of bits per pixel explains the result.
    const FitInput input{
        .targetBytes = TargetPresetOf("dvd9")->bytes,
        .container = Container::Matroska,
        .sources = {Source(5400, 2, 1920, 1080, 24), Source(2700, 1, 1280, 720, 30),
                    Source(1800, 0, 720, 576, 25)}};
    const FitSteps s = FitWorking(input);
    ASSERT_EQ(s.refusal, FitRefusal::None);
    ASSERT_EQ(s.sources.size(), 3U);
    ExpectConsistent(s);
    EXPECT_LE(s.outputBytes, s.usableBytes);
    for (const FitSourceSteps& src : s.sources) {
        // Bitrates are whole bits a second, so the sources agree only to within a small relative
        // difference.
        EXPECT_NEAR(src.bpp, s.bpp, s.bpp * 1e-6);
        // Works the value out again from the bitrate and the picture, so src.bpp can't merely
        // repeat the shared figure.
        EXPECT_NEAR(src.kbps * 1000 / (src.width * double(src.height) * src.fps), s.bpp,
                    s.bpp * 1e-6);
    }
    // The ratio follows pixels a second and not length: 49,766,400 / 27,648,000 = 1.8, though the
    // first source is also twice as long.
    EXPECT_NEAR(s.sources[0].kbps / s.sources[1].kbps, (1920 * 1080 * 24.0) / (1280 * 720 * 30),
                1e-6);

    // Without a picture's size bits per pixel cannot be equal: the bitrates are.
    FitInput unsized = input;
    // One source without a width is enough to switch all three to equal bitrates, and the rating
    // becomes Unknown because there is no common bits-per-pixel figure to rate.
    unsized.sources[1].picture.width = 0;
    const FitSteps u = FitWorking(unsized);
    ASSERT_EQ(u.refusal, FitRefusal::None);
    EXPECT_EQ(u.sources[0].videoBitsPerSecond, u.sources[1].videoBitsPerSecond);
    EXPECT_EQ(u.sources[0].videoBitsPerSecond, u.sources[2].videoBitsPerSecond);
    EXPECT_EQ(u.rating, BppRating::Unknown);
    EXPECT_LE(u.outputBytes, u.usableBytes);
}

TEST(FitBudget, RefusesWhatCannotFit) {
    FitSource loud = Source(7200, 0);
    // Two tracks of 448 kbit/s over 7200 s take 806,400,000 bytes, more than the whole 700 MB
    // target.
    loud.audio = {{AudioCodec::Ac3, 448}, {AudioCodec::Ac3, 448}};
    FitSource copied = Source(3600, 0);
    // Copied audio counts with its own bytes, not a bitrate. 9,900,000 is below the 10 MB target
    // but above the 9,800,000 left after the margin.
    copied.audio = {{.copiedBytes = 9'900'000}};
    FitSource subtitled = Source(60, 1);
    // Exactly what the margin leaves of 10 MB, so the audio track and the overhead no longer fit.
    subtitled.subtitleBytes = 9'800'000;
    struct Case {
        const char* name;
        std::int64_t target;
        int parts;
        FitSource source;
        FitRefusal refusal;
    };
    // NoRoom means that nothing is left for video, BelowFloor that a bitrate exists but is too
    // low. With no picture only the minimum bitrate can refuse: 50 MB over a day is about 4.5
    // kbit/s. The later rows have input that is refused before any sharing, with lengths that are
    // zero, negative, not a number or too long all treated alike.
    const std::vector<Case> cases = {
        {"audio alone", 700'000'000, 1, loud, FitRefusal::NoRoom},
        {"copied audio", 10'000'000, 1, copied, FitRefusal::NoRoom},
        {"subtitles", 10'000'000, 1, subtitled, FitRefusal::NoRoom},
        {"1080p in 10 MB", 10'000'000, 1, Source(600, 1, 1920, 1080, 30), FitRefusal::BelowFloor},
        {"no picture, 50 MB a day", 50'000'000, 1, Source(86400, 0, 0, 0, 0),
         FitRefusal::BelowFloor},
        {"720p on a CD", 737'280'000, 1, Source(5400, 1), FitRefusal::None},
        {"no target", 0, 1, Source(60, 1), FitRefusal::NoTarget},
        {"no parts", 700'000'000, 0, Source(60, 1), FitRefusal::NoTarget},
        {"too many parts", 700'000'000, MaxFitParts + 1, Source(60, 1), FitRefusal::NoTarget},
        {"above 2^53", MaxTargetBytes + 1, 1, Source(60, 1), FitRefusal::NoTarget},
        {"no length", 700'000'000, 1, Source(0, 1), FitRefusal::NoLength},
        {"negative length", 700'000'000, 1, Source(-5, 1), FitRefusal::NoLength},
        {"length not a number", 700'000'000, 1, Source(std::nan(""), 1), FitRefusal::NoLength},
        {"too long", 700'000'000, 1, Source(MaxFitSeconds * 2, 1), FitRefusal::NoLength},
    };
    for (const Case& c : cases) {
        const FitSteps s = FitWorking({.targetBytes = c.target,
                                       .parts = c.parts,
                                       .container = Container::Matroska,
                                       .sources = {c.source}});
        EXPECT_EQ(s.refusal, c.refusal) << c.name;
        // A plan without room still reports how much it needed, but plans no video.
        if (c.refusal == FitRefusal::NoRoom) {
            EXPECT_GE(s.neededBytes, s.usableBytes) << c.name;
            EXPECT_EQ(s.videoBytes, 0) << c.name;
        }
        if (c.refusal == FitRefusal::BelowFloor) {
            // Either rule is enough for this refusal: a bitrate under the general minimum, or bits
            // per pixel under the floor of the codec family.
            EXPECT_TRUE(s.sources[0].kbps < MinVideoKbps || s.bpp < BandsOf(s.family).floor)
                << c.name;
        }
    }
    // A target with no sources at all is reported as having no target.
    EXPECT_EQ(FitWorking({.targetBytes = 700'000'000}).refusal, FitRefusal::NoTarget);
}

TEST(FitBudget, TakesTheMarginOffTheTarget) {
    for (double margin : {0.0, 2.0, 5.0, MaxMarginPercent}) {
        const FitSteps s = FitWorking(
            {.targetBytes = 1'000'000'000, .marginPercent = margin, .sources = {Source(3600, 1)}});
        // A percent of 1,000,000,000 bytes is 1e7, so 2 percent must take exactly 20,000,000.
        EXPECT_EQ(s.marginBytes, static_cast<std::int64_t>(1e7 * margin)) << margin;
        EXPECT_LE(s.outputBytes, 1'000'000'000 - s.marginBytes) << margin;
    }
    // A negative margin becomes 0, so it can't raise the usable size above the target. These
    // targets of 100 bytes are too small for the fixed costs of the container models tested above,
    // but the steps carry the margin all the same.
    EXPECT_EQ(FitWorking({.targetBytes = 100, .marginPercent = -3, .sources = {Source(1, 0)}})
                  .marginBytes,
              0);
    // A margin above the maximum is held at it.
    EXPECT_EQ(FitWorking({.targetBytes = 100, .marginPercent = 80, .sources = {Source(1, 0)}})
                  .marginPercent,
              MaxMarginPercent);
    // NaN compares false with both limits, so clamping alone would let it through; it takes the
    // default margin.
    EXPECT_EQ(
        FitWorking({.targetBytes = 100, .marginPercent = std::nan(""), .sources = {Source(1, 0)}})
            .marginPercent,
        DefaultMarginPercent);
}

TEST(FitCorrection, LandsASecondTryWhereTheFirstWasPlanned) {
    const FitSteps s = FitWorking({.targetBytes = TargetPresetOf("cd700")->bytes,
                                   .container = Container::Mp4,
                                   .sources = {Source(5400, 1)}});
    ASSERT_EQ(s.refusal, FitRefusal::None);
    const FitSourceSteps& src = s.sources[0];
    // Audio, subtitles and overhead. The correction treats this part as fixed and puts the whole
    // miss on the video.
    const std::int64_t besideVideo = src.totalBytes - src.videoBytes;
    // An encoder that misses by a factor of the bitrate it is given: the first encode's video
    // comes out that much off, the second's too.
    for (double factor : {0.8, 0.95, 1.0, 1.03, 1.1, 1.5}) {
        // The size of the first file if the encoder makes `factor` times the video bytes planned.
        const auto first = besideVideo + static_cast<std::int64_t>(D(src.videoBytes) * factor);
        const double kbps = CorrectedKbps(s, first);
        // The second file's video, with the encoder missing by the same factor again. At a factor
        // of 1.1 the corrected bitrate is about the planned one divided by 1.1, so the two cancel
        // out and the plan is met.
        const double secondVideo = kbps * 1000 * src.seconds / 8 * factor;
        // The second file may pass the plan by a byte of rounding at most.
        EXPECT_LE(D(besideVideo) + secondVideo, D(src.totalBytes) + 1) << factor;
        // Below the plan there is more slack: the corrected bitrate is in whole bits a second,
        // which costs up to 675 bytes over 5400 s, times the factor.
        EXPECT_GE(D(besideVideo) + secondVideo, D(src.totalBytes) - src.seconds / 8 * factor - 2)
            << factor;
        // Only a first file of exactly the planned size leaves the bitrate as it was.
        EXPECT_EQ(factor == 1.0, kbps == src.kbps) << factor;
    }
    // A file no larger than its parts beside the video shows no video bytes to measure the miss
    // by, so the answer is 0 and not a division by zero or a negative bitrate.
    for (std::int64_t bad : {std::int64_t{0}, std::int64_t{-1}, besideVideo})
        EXPECT_EQ(CorrectedKbps(s, bad), 0) << bad;
    // The plan has a single source, so index 1 names none and gives 0.
    EXPECT_EQ(CorrectedKbps(s, src.totalBytes, 1), 0);
    // Works on a copy. A refused plan gives 0 even for a file size that would otherwise return the
    // planned bitrate.
    FitSteps refused = s;
    refused.refusal = FitRefusal::BelowFloor;
    EXPECT_EQ(CorrectedKbps(refused, src.totalBytes), 0);
}

TEST(FitRating, BandsRiseAndScaleByFamily) {
    // The bands of the other families are tied to those of H.264: H.265 reaches the same rating
    // with half the bits per pixel, VP9 with 0.6 of them.
    const BppBands h264 = BandsOf(CodecFamily::H264);
    EXPECT_DOUBLE_EQ(BandsOf(CodecFamily::H265).good, 0.5 * h264.good);
    EXPECT_DOUBLE_EQ(BandsOf(CodecFamily::Vp9).fair, 0.6 * h264.fair);
    EXPECT_DOUBLE_EQ(BandsOf(CodecFamily::Av1).good, 0.045);
    EXPECT_DOUBLE_EQ(BandsOf(CodecFamily::Mpeg4Asp).good, 0.20);
    for (const CodecFamilyRow& row : CodecFamilies) {
        const BppBands b = BandsOf(row.family);
        // Strictly rising bounds leave no band empty, and a floor above zero keeps zero free to
        // mean unknown.
        EXPECT_LT(0, b.floor);
        EXPECT_LT(b.floor, b.fair);
        EXPECT_LT(b.fair, b.good);
        EXPECT_LT(b.good, b.excellent);
        struct Case {
            double bpp;
            BppRating rating;
        };
        // Built anew for each family, since the values come from its bounds. A bound belongs to
        // the band above it: the floor itself is Poor, and 0.99 of it is TooLow. Zero and NaN are
        // Unknown and not TooLow, and 1.0 lies above the top bound of each family.
        for (const Case& c : std::vector<Case>{{0, BppRating::Unknown},
                                               {std::nan(""), BppRating::Unknown},
                                               {b.floor * 0.99, BppRating::TooLow},
                                               {b.floor, BppRating::Poor},
                                               {b.fair * 0.99, BppRating::Poor},
                                               {b.fair, BppRating::Fair},
                                               {b.good, BppRating::Good},
                                               {b.excellent * 0.99, BppRating::Good},
                                               {b.excellent, BppRating::Excellent},
                                               {1.0, BppRating::Excellent}})
            EXPECT_EQ(RatingOf(c.bpp, row.family), c.rating) << row.word << " " << c.bpp;
    }
    // Collects the words already seen, so that each rating is compared with the earlier ones and
    // no two can share their wording.
    std::vector<std::string> words;
    for (BppRating r : {BppRating::TooLow, BppRating::Poor, BppRating::Fair, BppRating::Good,
                        BppRating::Excellent}) {
        EXPECT_FALSE(BppRatingWords(r).empty());
        for (const std::string& w : words) EXPECT_NE(w, BppRatingWords(r));
        words.push_back(BppRatingWords(r));
    }
    // An unknown rating has no words, so it is left out of the loop above, which requires some.
    EXPECT_EQ(BppRatingWords(BppRating::Unknown), "");
}

}  // namespace
}  // namespace brevolt
