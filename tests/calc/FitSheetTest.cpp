// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Locales.h"
#include "calc/fit/FitSheet.h"
#include "numtext/GroupedNumber.h"

namespace brevolt {
namespace {

using test::DecimalComma;
using test::Reference;

// A base case with round numbers: 60 s at 25 frames/s is 1500 frames, and 128 kbit/s of audio is
// 960,000 bytes. Tests copy it and change single fields. Margin and parts are not set, so they
// keep the defaults, 2 % and 1 in the expected sheet.
FitInput OneMinuteOnACd() {
    return {.targetBytes = TargetPresetOf("cd700")->bytes,
            .container = Container::Matroska,
            .sources = {{.seconds = 60,
                         .audio = {{.codec = AudioCodec::Aac, .kbps = 128}},
                         .subtitleBytes = 50'000,
                         .picture = {1280, 720, 25}}}};
}

TEST(FitSheet, ShowsEveryStepWithItsUnitAndTheBudgetsParts) {
    const FitSteps s = FitWorking(OneMinuteOnACd());
    ASSERT_EQ(s.refusal, FitRefusal::None);
    const FitSourceSteps& src = s.sources[0];
    const WorkingSheet sheet = FitSheet(s, Reference);
    struct Line {
        std::string quantity;
        double number;
        std::string unit;
    };
    // The order is part of the check. 2 % of 737,280,000 is 14,745,600, which leaves 722,534,400
    // usable. Taking off 960,000 of audio, 50,000 of subtitles and 36,504 of overhead leaves
    // 721,487,896 bytes for the video. Times 8 ÷ 60 s that is 96,198,386 whole bits/s, shown as
    // 96,198 kbit/s. The model and rating lines have no unit because they carry words.
    std::vector<Line> expected = {
        {"Target: 1 × 737,280,000 bytes", double(s.totalBytes), "bytes"},
        {"− safety margin of 2 %", double(s.marginBytes), "bytes"},
        {"Usable", double(s.usableBytes), "bytes"},
        {"Container overhead model: " + s.modelName, 0, ""},
        {"Length", 60, "s"},
        {"Frames: 60 s × 25 frames/s", 1500, "frames"},
        {"Audio track 1: 128 kbit/s × 60 s ÷ 8", 960'000, "bytes"},
        {"Subtitles and attachments", 50'000, "bytes"},
        {"Headers: 1 × 1,024 bytes a file", 1024, "bytes"},
        {"Video frames: 1,500 × 8 bytes", 12'000, "bytes"},
        {"Audio track 1 headers: 1 × 256 bytes a file", 256, "bytes"},
        {"Audio track 1 blocks: 2,813 × 8 bytes", 22'504, "bytes"},
        {"Clusters and cues: 60 s × 12 bytes", 720, "bytes"},
        {"Container overhead", 1024 + 12'000 + 256 + 22'504 + 720, "bytes"},
        {"Left for the video", double(src.videoBytes), "bytes"},
        {"Video bitrate: " + GroupedNumber(double(src.videoBytes), 0, Reference) +
             " bytes × 8 ÷ 60 s, whole bits",
         src.kbps, "kbit/s"},
        {"Bits per pixel: " + GroupedNumber(double(src.videoBitsPerSecond), 0, Reference) +
             " bits/s ÷ (1280 × 720 × 25 frames/s)",
         src.bpp, "bpp"},
        {"Rating for H.264, a guide", s.bpp, ""},
    };
    // Has to stop the test on a mismatch, since the loop indexes both lists by the same position.
    ASSERT_EQ(sheet.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sheet.lines[i].quantity, expected[i].quantity) << i;
        EXPECT_DOUBLE_EQ(sheet.lines[i].number, expected[i].number) << expected[i].quantity;
        EXPECT_EQ(sheet.lines[i].unit, expected[i].unit) << expected[i].quantity;
    }
    // The model's name is already in the line's label, so its value stays blank and the 0 is not
    // shown as a figure.
    EXPECT_EQ(sheet.lines[3].value, "");
    EXPECT_EQ(sheet.lines.back().value, BppRatingWords(RatingOf(src.bpp, CodecFamily::H264)));
    EXPECT_EQ(s.overheadBytes, src.overheadBytes);
    // The headline is rounded down while the bitrate line keeps its fraction, so the number to use
    // never exceeds the budget.
    EXPECT_EQ(sheet.shownAs, GroupedNumber(std::floor(src.kbps), 0, Reference) + " kbit/s");
    EXPECT_EQ(sheet.reason, "");

    struct Part {
        PartKind kind;
        double bytes;
    };
    // The parts are the target split up in a fixed order, in MB of 1,000,000 bytes. Unlike the
    // lines above, they use the totals of the whole fit and not those of one source.
    const std::vector<Part> parts = {{PartKind::Video, double(s.videoBytes)},
                                     {PartKind::Audio, 960'000},
                                     {PartKind::Extra, 50'000},
                                     {PartKind::Overhead, double(s.overheadBytes)},
                                     {PartKind::Margin, double(s.marginBytes)}};
    ASSERT_EQ(sheet.parts.size(), parts.size());
    double sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(sheet.parts[i].kind, parts[i].kind) << i;
        EXPECT_DOUBLE_EQ(sheet.parts[i].amount, parts[i].bytes / 1e6) << i;
        sum += sheet.parts[i].amount;
    }
    EXPECT_EQ(sheet.partsUnit, "MB");
    EXPECT_EQ(sheet.whole.kind, PartKind::Whole);
    EXPECT_DOUBLE_EQ(sheet.whole.amount, 737.28);
    // Rounding may leave some bytes unassigned, so the parts may fall short of the whole but must
    // not exceed it.
    EXPECT_LE(sum, sheet.whole.amount);

    // The same steps written with other separators: the locale affects only the text, so no new
    // computation is needed.
    const WorkingSheet comma = FitSheet(s, DecimalComma);
    EXPECT_EQ(comma.lines[0].value, "737.280.000");
    EXPECT_EQ(comma.whole.value, "737,28");
    // An upload limit's audio is a part of its own, not rounded to a whole MB.
    EXPECT_EQ(comma.parts[1].value, "0,96");
}

TEST(FitSheet, SaysWhyAFitIsRefused) {
    struct Case {
        const char* name;
        FitInput input;
        std::string reason;
    };
    // Audio and subtitles alone take 1,010,000 bytes, more than the 980,000 that remain of 1 MB
    // after the margin.
    FitInput loud = OneMinuteOnACd();
    loud.targetBytes = 1'000'000;
    // Without audio and subtitles there is room, but too little: 1,960,000 usable less 13,744 of
    // overhead is about 259,500 bits/s. Over 1280 × 720 × 25 pixels a second that is roughly 0.011
    // bits per pixel, under the floor of 0.015.
    FitInput tiny = OneMinuteOnACd();
    tiny.targetBytes = 2'000'000;
    tiny.sources[0].audio.clear();
    tiny.sources[0].subtitleBytes = 0;
    const FitSteps tinySteps = FitWorking(tiny);
    // With no picture there are no bits per pixel to judge, so the bitrate floor decides.
    // 1,960,000 bytes over 3600 s is at most 4.36 kbit/s, under 16. It copies `tiny` after its
    // audio and subtitles were removed.
    FitInput unsized = tiny;
    unsized.sources[0].picture = {};
    unsized.sources[0].seconds = 3600;
    const FitSteps unsizedSteps = FitWorking(unsized);
    FitInput timeless = OneMinuteOnACd();
    timeless.sources[0].seconds = 0;
    FitInput targetless = OneMinuteOnACd();
    targetless.targetBytes = 0;
    const std::vector<Case> cases = {
        {"no room", loud,
         "The audio, subtitles and container overhead need " +
             GroupedNumber(double(FitWorking(loud).neededBytes) / 1e6, 3, Reference) +
             " MB of the 0.98 MB usable: no room is left for the video."},
        {"below the floor", tiny,
         "The video would get " + GroupedNumber(tinySteps.bpp, 4, Reference) +
             " bits per pixel, below the 0.015 at which H.264 gives a watchable picture: it does "
             "not fit."},
        {"below any bitrate", unsized,
         "The video would get " + GroupedNumber(unsizedSteps.sources[0].kbps, 3, Reference) +
             " kbit/s, below the 16 kbit/s at which an encoder holds its bitrate: it does not "
             "fit."},
        {"no length", timeless, "A video's length must be above 0 s and at most 1,000,000 s."},
        {"no target", targetless, "The target must be above 0 bytes and at most 8 PiB."},
    };
    // Every refusal must leave the headline empty and give its reason in full, including the
    // figures that caused it.
    for (const Case& c : cases) {
        const WorkingSheet sheet = FitSheet(FitWorking(c.input), Reference);
        EXPECT_EQ(sheet.shownAs, "") << c.name;
        EXPECT_EQ(sheet.reason, c.reason) << c.name;
    }
}

TEST(FitSheet, ShowsTheSecondTry) {
    const FitSteps s = FitWorking(OneMinuteOnACd());
    // The size the plan expects for the file, from which the first encode's miss is measured.
    const std::int64_t planned = s.sources[0].totalBytes;
    const WorkingSheet sheet = FitSheet(s, Reference);
    // An encode 100,000 bytes too large. That excess appears as the sheet's third line, and the
    // corrected bitrate has to come out lower than the planned one.
    const FitCorrection over = CorrectionWorking(s, planned + 100'000);
    const WorkingSheet corrected = CorrectionSheet(over, Reference);
    ASSERT_EQ(corrected.lines.size(), 6U);
    EXPECT_DOUBLE_EQ(corrected.lines[2].number, 100'000);
    EXPECT_DOUBLE_EQ(corrected.lines[5].number, over.kbps);
    EXPECT_LT(over.kbps, s.sources[0].kbps);
    EXPECT_EQ(corrected.shownAs, GroupedNumber(std::floor(over.kbps), 0, Reference) + " kbit/s");
    EXPECT_NE(corrected.shownAs, sheet.shownAs);
    EXPECT_EQ(CorrectionSheet(CorrectionWorking(s, 0), Reference).reason,
              "The first encode's size must be above 0 bytes.");
    // The edge case: a file exactly as large as everything except the video leaves 0 bytes for the
    // picture, so there is nothing to scale from. Equality is refused as well, which is why both
    // figures in the message are the same.
    const std::int64_t besideVideo = planned - s.sources[0].videoBytes;
    EXPECT_EQ(CorrectionSheet(CorrectionWorking(s, besideVideo), Reference).reason,
              "The first encode, " + GroupedNumber(double(besideVideo), 0, Reference) +
                  " bytes, is no more than its audio, subtitles and overhead alone (" +
                  GroupedNumber(double(besideVideo), 0, Reference) +
                  " bytes): it is not an encode of this fit.");
}

}  // namespace
}  // namespace brevolt
