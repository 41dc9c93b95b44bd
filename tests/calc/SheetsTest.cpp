// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Locales.h"
#include "calc/ResultText.h"
#include "calc/audio/AudioBitrateSheet.h"
#include "calc/avisplit/SplitSheet.h"
#include "calc/hdspace/HDSpaceSheet.h"
#include "calc/interleave/Interleave.h"
#include "calc/quick/LengthSheet.h"
#include "calc/quick/SizeSheet.h"
#include "calc/video/VideoBitrateSheet.h"
#include "numtext/NumberText.h"

namespace brevolt {
namespace {

using test::DecimalComma;
using test::Reference;

// Joins each line as a reader sees it, with its number rounded and grouped. Tests that pin wording
// use this; tests that recompute a step use Number, which keeps the full precision.
std::vector<std::string> Texts(const WorkingSheet& sheet) {
    std::vector<std::string> texts;
    for (const SheetLine& line : sheet.lines)
        texts.push_back(line.quantity + " = " + line.value + " " + line.unit);
    return texts;
}

// A missing line makes at() throw, which fails the test instead of reading past the end.
double Number(const WorkingSheet& sheet, std::size_t line) { return sheet.lines.at(line).number; }

TEST(VideoBitrateSheet, ShowsTheDefaultsStepByStep) {
    // The arguments are discs, MB per disc, extra MB, minutes, interleave overhead in KB/s and
    // audio in kbps.
    const WorkingSheet sheet =
        VideoBitrateSheet(VideoBitrateWorking(1, 650, 0, 100, 0, 128), Reference);
    EXPECT_EQ(Texts(sheet), (std::vector<std::string>{
                                "Discs: 1 × 650 MB = 665,600 KB",
                                "Extra material: 0 MB = 0 KB",
                                "Interleave overhead: 0 KB/s × 6,000 s = 0 KB",
                                "Left for audio and video = 665,600 KB",
                                "× 8 ÷ 6,000 s = 887.47 kbps",
                                "− audio 128 kbps = 759.47 kbps",
                            }));
    // The result is rounded to a whole number for the window, 759.47 to 759, while the last line
    // keeps two decimals.
    EXPECT_EQ(sheet.shownAs, "759");
    EXPECT_EQ(sheet.reason, "");
    // The bar is measured in MB, although the steps of the sheet count in KB.
    EXPECT_EQ(sheet.whole.amount, 650);

    // The same steps in other separators: the point and the comma change places and the numbers
    // stay the same.
    const WorkingSheet comma =
        VideoBitrateSheet(VideoBitrateWorking(1, 650, 0, 100, 0, 128), DecimalComma);
    EXPECT_EQ(comma.lines[0].value, "665.600");
    EXPECT_EQ(comma.lines[4].value, "887,47");
}

TEST(VideoBitrateSheet, SaysWhyNothingIsShown) {
    struct Case {
        const char* name;
        double cds, capacity, extra, length, overhead, audio;
        const char* reason;
    };
    // A sentence names just the parts that take space. 128 kbps over 6,000 seconds is 93.75 MB,
    // written 93.8, and an overhead of 0.5859375 KB/s is 3.43 MB, which brings 693.8 to 697.2.
    // Needs equal to the discs get their own wording, "all of", because nothing is exceeded. In
    // the last row 887.47 − 887.2 leaves 0.267 kbps, which is positive but would round to 0.
    const std::vector<Case> cases = {
        {"the audio and the extra material", 1, 650, 600, 100, 0, 128,
         "The audio (93.8 MB) and the extra material (600 MB) need 693.8 MB, more than the 650 MB "
         "of the discs."},
        {"the overhead too", 1, 650, 600, 100, 0.5859375, 128,
         "The audio (93.8 MB), the extra material (600 MB) and the interleave overhead (3.4 MB) "
         "need 697.2 MB, more than the 650 MB of the discs."},
        {"the extra material alone", 1, 650, 700, 100, 0, 0,
         "The extra material needs 700 MB, more than the 650 MB of the discs."},
        {"all of the discs", 1, 650, 650, 100, 0, 0,
         "The extra material needs 650 MB, all of the 650 MB of the discs."},
        {"the audio alone on no discs", 0, 650, 0, 100, 0, 128,
         "The audio needs 93.8 MB, more than the 0 MB of the discs."},
        {"no discs", 0, 650, 0, 100, 0, 0, "The discs hold 0 MB: nothing is left."},
        {"no length", 1, 650, 0, 0, 0, 128, "A movie of 0 minutes has no bitrate."},
        {"a negative length", 1, 650, 0, -5, 0, 128,
         "The movie length, -5 minutes, is below 0: it has no bitrate."},
        {"below one half", 1, 650, 0, 100, 0, 887.2,
         "The video bitrate, 0.267 kbps, is less than one half and rounds to nothing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkingSheet sheet = VideoBitrateSheet(
            VideoBitrateWorking(c.cds, c.capacity, c.extra, c.length, c.overhead, c.audio),
            Reference);
        // A result that cannot be shown is an empty text, not "0", and the reason takes its place.
        EXPECT_EQ(sheet.shownAs, "");
        EXPECT_EQ(sheet.reason, c.reason);
        // The full text must carry the reason too, since that is the form in which a screen reader
        // gets the sheet.
        EXPECT_NE(SheetText(sheet).find("Shown as nothing. " + sheet.reason), std::string::npos);
    }
}

// Inputs that the video and audio sheets are recomputed over: defaults, several discs, an
// interleave setting, fractions.
struct Inputs {
    double cds, capacity, extra, length, overhead, audio;
};
// Built before the tests run, with the overheads taken from the interleave calculation, so these
// rows follow any change to it. In each row the discs have room for everything, which the sum of
// the bar's parts relies on.
const std::vector<Inputs> VideoInputs = {
    {1, 650, 0, 100, 0, 128},
    {2, 700, 0, 100, 0, 128},
    {1, 650, 0, 100, CalcInterlOverhead(InterleaveMode::Time, 400), 128},
    {1.5, 654.5, 12.25, 93.75, CalcInterlOverhead(InterleaveMode::NtscFrames, 1), 192},
    {3, 700, 100, 45, CalcInterlOverhead(InterleaveMode::FilmFrames, 2), 448},
};

TEST(VideoBitrateSheet, ItsStepsRecomputeToItsResult) {
    for (const Inputs& in : VideoInputs) {
        // The steps are worked out once and handed to the sheet, which is then checked line by
        // line against the inputs and its own earlier lines.
        const VideoBitrateSteps steps =
            VideoBitrateWorking(in.cds, in.capacity, in.extra, in.length, in.overhead, in.audio);
        const WorkingSheet sheet = VideoBitrateSheet(steps, Reference);
        // ASSERT, because the lines are read by position below and a missing or added one would
        // make those checks meaningless.
        ASSERT_EQ(sheet.lines.size(), 6u);
        const double seconds = in.length * 60;
        // The first three lines are recomputed from the inputs and the later ones from the lines
        // above them, as a reader with a calculator would do it. The comparison allows a few units
        // in the last place, because the operations may run in another order.
        EXPECT_DOUBLE_EQ(Number(sheet, 0), in.cds * in.capacity * 1024);
        EXPECT_DOUBLE_EQ(Number(sheet, 1), in.extra * 1024);
        EXPECT_DOUBLE_EQ(Number(sheet, 2), in.overhead * seconds);
        EXPECT_DOUBLE_EQ(Number(sheet, 3), Number(sheet, 0) - Number(sheet, 1) - Number(sheet, 2));
        EXPECT_DOUBLE_EQ(Number(sheet, 4), Number(sheet, 3) * 8 / seconds);
        EXPECT_DOUBLE_EQ(Number(sheet, 5), Number(sheet, 4) - in.audio);
        // The sheet ends in the very result the window shows.
        EXPECT_EQ(Number(sheet, 5), steps.result);
        EXPECT_EQ(sheet.shownAs, WholeResultText(steps.result, Reference));
        // The parts of the bar fill the discs.
        double parts = 0;
        for (const SheetPart& part : sheet.parts) parts += part.amount;
        EXPECT_DOUBLE_EQ(parts, sheet.whole.amount);
    }
}

TEST(AudioBitrateSheet, ItsStepsRecomputeToItsResult) {
    struct Case {
        double target, videoOnly, length, overhead;
    };
    // The second row comes out whole: 150 MB × 1,024 × 8 over 3,840 seconds is 320 kbps. The third
    // brings in fractions and an overhead.
    const std::vector<Case> cases = {
        {650, 550, 100, 0},
        {650, 500, 64, 0},
        {700, 612.5, 93.5, CalcInterlOverhead(InterleaveMode::PalFrames, 1)}};
    for (const Case& c : cases) {
        const AudioBitrateSteps steps =
            AudioBitrateWorking(c.target, c.videoOnly, c.length, c.overhead);
        const WorkingSheet sheet = AudioBitrateSheet(steps, Reference);
        ASSERT_EQ(sheet.lines.size(), 5u);
        EXPECT_DOUBLE_EQ(Number(sheet, 3), Number(sheet, 0) - Number(sheet, 1) - Number(sheet, 2));
        EXPECT_DOUBLE_EQ(Number(sheet, 4), Number(sheet, 3) * 8 / (c.length * 60));
        EXPECT_EQ(Number(sheet, 4), steps.result);
        EXPECT_EQ(sheet.shownAs, WholeResultText(steps.result, Reference));
    }
    // 100 MB are left, 102,400 KB, which over 6,000 seconds gives 136.53 kbps and is shown as 137.
    const WorkingSheet defaults =
        AudioBitrateSheet(AudioBitrateWorking(650, 550, 100, 0), Reference);
    EXPECT_EQ(Texts(defaults)[4], "× 8 ÷ 6,000 s = 136.53 kbps");
    EXPECT_EQ(defaults.shownAs, "137");
    // A file larger than the target leaves a negative remainder, so the sheet gives a reason
    // instead of a bitrate.
    EXPECT_EQ(AudioBitrateSheet(AudioBitrateWorking(650, 700, 100, 0), Reference).reason,
              "The video-only file needs 700 MB, more than the 650 MB of the target.");
}

TEST(HDSpaceSheet, ItsStepsRecomputeToItsResult) {
    struct Case {
        AudioSource audio;
        double kbps;
        std::optional<double> videoBitrate;  // else the size below
        double videoSize, minutes;
    };
    // The rows cross the two ways to give the video, by bitrate or by size, with fixed and typed
    // audio rates. The 0 stands in the column that a row does not use.
    const std::vector<Case> cases = {
        {AudioSource::Wav44, 0, 910, 0, 100},
        {AudioSource::Wav48, 0, std::nullopt, 550, 100},
        {AudioSource::Other, 224, std::nullopt, 550, 100},
        {AudioSource::Other, 224, 1200.5, 0, 42.5},
    };
    for (const Case& c : cases) {
        // Sets just the audio; videoByBitrate stays empty, which tells the sheet that the video
        // size was typed and not calculated.
        HDSpaceWorking w{AudioRateWorking(c.audio, c.kbps)};
        double video = c.videoSize;
        if (c.videoBitrate) {
            w.videoByBitrate = VideoSizeWorking(c.minutes, *c.videoBitrate);
            video = w.videoByBitrate->sizeMB;
        }
        // Comes last, because the total needs both the audio rate and the video size, whichever
        // way that was found.
        w.total = TotalSpaceWorking(c.minutes, w.audio.rateKB, video);
        const WorkingSheet sheet = HDSpaceSheet(w, Reference);
        // Both ways give four lines, so the positions below hold for each row: video size, audio
        // rate, audio size and total.
        ASSERT_EQ(sheet.lines.size(), 4u);
        // A typed size has no calculation to repeat; its first line is still checked through the
        // sum.
        if (c.videoBitrate) {
            EXPECT_DOUBLE_EQ(Number(sheet, 0), *c.videoBitrate * 60 * c.minutes / 8 / 1024);
        }
        EXPECT_DOUBLE_EQ(Number(sheet, 2), Number(sheet, 1) * c.minutes * 60 / 1024);
        EXPECT_DOUBLE_EQ(Number(sheet, 3), Number(sheet, 0) + Number(sheet, 2));
        EXPECT_EQ(Number(sheet, 3), w.total.totalMB);
        EXPECT_EQ(sheet.shownAs, WholeResultText(w.total.totalMB, Reference));
    }
}

TEST(HDSpaceSheet, ShowsTheDefaults) {
    // 666.5 MB of video and 1,009.37 MB of audio make 1,675.87 MB. The sum uses the unrounded
    // sizes, so the last decimal of the total need not match the sum of the printed ones.
    HDSpaceWorking w{AudioRateWorking(AudioSource::Wav44, 0), VideoSizeWorking(100, 910)};
    w.total = TotalSpaceWorking(100, w.audio.rateKB, w.videoByBitrate->sizeMB);
    EXPECT_EQ(Texts(HDSpaceSheet(w, Reference)),
              (std::vector<std::string>{
                  "Video: 910 kbps × 60 × 100 min ÷ 8 ÷ 1,024 = 666.5 MB",
                  "Audio, WAV 44.1 kHz: 176,400 bytes/s ÷ 1,024 = 172.27 KB/s",
                  "Audio: 172.27 KB/s × 6,000 s ÷ 1,024 = 1,009.37 MB",
                  "Video and audio = 1,675.87 MB",
              }));
}

// The units and the fixed factors are numbers as much as the values: each in the user's
// separators, so that a German reader does not take 1.024 for one.
TEST(Sheets, WriteTheirUnitsAndFactorsWithTheUsersSeparators) {
    HDSpaceWorking hd{AudioRateWorking(AudioSource::Wav44, 0), VideoSizeWorking(100, 910)};
    hd.total = TotalSpaceWorking(100, hd.audio.rateKB, hd.videoByBitrate->sizeMB);
    // Three of the sheets share this sentence word for word; the size sheet has its own, because
    // it also explains the GB of a disc label. There 1,000,000,000 ÷ 1,048,576 gives the 953.67
    // MB.
    const std::string sizeUnits =
        "Units: 1 MB = 1.024 KB, 1 KB = 1.024 bytes, kbps = KB × 8 per "
        "second.";
    struct Case {
        const char* name;
        WorkingSheet sheet;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"video", VideoBitrateSheet(VideoBitrateWorking(1, 650, 0, 100, 0, 128), DecimalComma),
         sizeUnits},
        {"audio", AudioBitrateSheet(AudioBitrateWorking(650, 550, 100, 0), DecimalComma),
         sizeUnits},
        {"hard-disk space", HDSpaceSheet(hd, DecimalComma), sizeUnits},
        {"size", SizeSheet(SizeFieldsFrom(700, SizeUnit::MB, DecimalComma), {}, DecimalComma),
         "Units: 1 GB = 1.024 MB, 1 MB = 1.024 KB, 1 KB = 1.024 bytes; the GB of a disc label "
         "is 1.000.000.000 bytes, 953,67 MB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.sheet.units, c.text);
    }
    // The separators must reach the numbers inside the captions as well, such as the 44,1 kHz of
    // the audio line and the divisor 1.024.
    EXPECT_EQ(Texts(HDSpaceSheet(hd, DecimalComma)),
              (std::vector<std::string>{
                  "Video: 910 kbps × 60 × 100 min ÷ 8 ÷ 1.024 = 666,5 MB",
                  "Audio, WAV 44,1 kHz: 176.400 bytes/s ÷ 1.024 = 172,27 KB/s",
                  "Audio: 172,27 KB/s × 6.000 s ÷ 1.024 = 1.009,37 MB",
                  "Video and audio = 1.675,87 MB",
              }));
}

// Puts together what the sheet needs, in order of dependence: the table and the spacing first,
// then the entry texts from the table and the keyframe count from the spacing. The caller must
// pass in the inputs the same spacing that frameRate and interval give, or the cuts and the
// spacing step would disagree.
SplitShown Split(const SplitInputs& in, double frameRate, double interval,
                 const Separators& separators = Reference) {
    SplitShown split{SplitWorking(in), KeyframeSpacingWorking(frameRate, interval)};
    split.entries = SplitEntryTexts(split.table, NumberText(in.frames, separators), separators);
    split.keyframes = KeyframeCountOf(in.frames, split.spacing.spacing);
    // Frames over rate are seconds: 150000 at 25 fps give 6,000.
    split.duration = DurationTextsOf(in.frames / frameRate, separators);
    return split;
}

TEST(SplitSheet, ItsStepsRecomputeToTheCuts) {
    struct Case {
        const char* name;
        bool three;
        double aviSize, frames, size1, size2, rate;
        const char* shown;
    };
    // Each copy of the AVI keeps one segment and deletes the rest. At 25 fps a keyframe comes
    // every 250 frames, and half of 150000 is 75000, already a multiple. At 23.976 the spacing is
    // 240, so 75000 falls back to 312 × 240 = 74880. One MB of 1300 is 115 frames, less than one
    // spacing: the cut falls to 0, copy 1 loses everything and copy 2 has nothing to delete, hence
    // "none".
    const std::vector<Case> cases = {
        {"defaults", false, 1300, 150000, 650, 650, 25,
         "#1 delete 75000 to 150000; #2 delete 0 to 74999"},
        {"NTSC film", false, 1300, 150000, 650, 650, 23.976,
         "#1 delete 74880 to 150000; #2 delete 0 to 74879"},
        {"three segments", true, 1950, 150000, 650, 650, 25,
         "#1 delete 50000 to 150000; #2 delete 0 to 49999 and 100000 to 150000; #3 delete 0 to "
         "99999"},
        {"a first segment below one spacing", false, 1300, 150000, 1, 650, 25,
         "#1 delete 0 to 150000; #2 delete 0 to none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double interval = 10;
        const double spacing = KeyframeSpacingWorking(c.rate, interval).spacing;
        const SplitShown split = Split(
            {c.three, c.aviSize, c.aviSize, c.frames, c.size1, c.size1, c.size2, c.size2, spacing},
            c.rate, interval);
        const WorkingSheet sheet = SplitSheet(split, c.rate, Reference);
        EXPECT_EQ(sheet.shownAs, c.shown);
        EXPECT_EQ(Number(sheet, 0), spacing);
        // The last segment gets what the others leave: 1300 − 650 with two segments, 1950 − 650 −
        // 650 with three.
        EXPECT_DOUBLE_EQ(Number(sheet, 1), c.aviSize - c.size1 - (c.three ? c.size2 : 0));
        // Segment 1 ends where its share of the frames does, down to a keyframe.
        EXPECT_EQ(Number(sheet, 2), std::floor(c.frames * c.size1 / c.aviSize));
        // Rounding is down, so a cut never lies past the frame that was asked for.
        EXPECT_EQ(Number(sheet, 3), spacing * std::floor(Number(sheet, 2) / spacing));
        EXPECT_EQ(Number(sheet, 3), split.table.first.cut);
        // The second cut is counted from the first one as snapped, not from the frame asked for:
        // 50000 + 50000 = 100000. With two segments these lines mean something else, so the check
        // is skipped.
        if (c.three) {
            EXPECT_EQ(Number(sheet, 6), Number(sheet, 3) + Number(sheet, 5));
        }
        // The keyframe count closes the sheet whatever the number of segments, so it is read from
        // the back: 150000 ÷ 250 is 600.
        EXPECT_EQ(sheet.lines.back().number, std::floor(c.frames / spacing));
        // The segments as cut fill the AVI.
        double parts = 0;
        for (const SheetPart& part : sheet.parts) parts += part.amount;
        EXPECT_DOUBLE_EQ(parts, c.aviSize);
    }
}

// The cuts snap down to keyframes: the working gives each segment's size as cut, and says when
// one comes out larger than asked, which a disc of that size would not hold.
TEST(SplitSheet, GivesEachSegmentsSizeAsCut) {
    struct Case {
        const char* name;
        bool three;
        double aviSize, frames, size1, size2, rate;
        Separators separators;
        std::vector<std::string> parts;
        const char* larger;  // the line that says so, or none
    };
    // 161838 frames are 90 minutes at 29.97, with a keyframe every 300. Half is 80919, which snaps
    // to 80700, or 698.1 MB of 1400; the other 701.9 MB fall to segment 2. With three segments
    // both cuts lose frames, twice 696.8 MB, and segment 3 takes the whole difference, 706.4 MB.
    // The last row cuts exactly on a keyframe, so no line about a larger segment may appear.
    const std::vector<Case> cases = {
        {"NTSC, the second segment larger",
         false,
         1400,
         161838,
         700,
         0,
         29.97,
         Reference,
         {"698.1", "701.9"},
         "Segment 2 comes out larger than the 700 MB asked for: 701.89 MB − 700 MB = 1.89 MB"},
        {"a decimal comma",
         false,
         1400,
         161838,
         700,
         0,
         29.97,
         DecimalComma,
         {"698,1", "701,9"},
         "Segment 2 comes out larger than the 700 MB asked for: 701,89 MB − 700 MB = 1,89 MB"},
        {"three segments, the third larger",
         true,
         2100,
         161838,
         700,
         700,
         29.97,
         Reference,
         {"696.8", "696.8", "706.4"},
         "Segment 3 comes out larger than the 700 MB asked for: 706.38 MB − 700 MB = 6.38 MB"},
        {"cuts on keyframes as asked",
         false,
         1300,
         150000,
         650,
         0,
         25,
         Reference,
         {"650", "650"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The interval is 10 seconds, here and in the Split call below, which have to agree.
        const double spacing = KeyframeSpacingWorking(c.rate, 10).spacing;
        const WorkingSheet sheet = SplitSheet(Split({c.three, c.aviSize, c.aviSize, c.frames,
                                                     c.size1, c.size1, c.size2, c.size2, spacing},
                                                    c.rate, 10, c.separators),
                                              c.rate, c.separators);
        std::vector<std::string> parts;
        for (const SheetPart& part : sheet.parts) parts.push_back(part.value);
        EXPECT_EQ(parts, c.parts);
        const std::vector<std::string> texts = Texts(sheet);
        const auto larger = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
            return text.find("larger") != std::string::npos;
        });
        // No such line and no expected line both become an empty text, so one comparison covers a
        // missing warning and an unwanted one. The null pointer has to be replaced first, since a
        // string cannot be compared with it.
        EXPECT_EQ(larger == texts.end() ? "" : *larger, c.larger ? c.larger : "");
    }
}

TEST(SplitSheet, NamesTheKeyframeCountAsWholeIntervals) {
    const double spacing = KeyframeSpacingWorking(29.97, 10).spacing;
    const WorkingSheet sheet = SplitSheet(
        Split({false, 1400, 1400, 161838, 700, 700, 0, 0, spacing}, 29.97, 10), 29.97, Reference);
    // The caption shows the spacing as whole frames, 300 for the 299.7 of ten seconds at 29.97.
    // 161838 ÷ 300 is 539.46, and the interval that is cut short at the end does not count.
    EXPECT_EQ(sheet.lines.back().quantity, "Whole keyframe intervals: 161,838 ÷ 300 frames");
    EXPECT_EQ(sheet.lines.back().value, "539");
}

TEST(SplitSheet, ShowsTheDurationAsTheBoxesDoWithItsSecondsInTheValueColumn) {
    struct Case {
        const char* name;
        double frames, rate;
        Separators separators;
        const char* value;
    };
    // 150013 frames at 25 fps are 6,000.52 seconds: 1 hour, 40 minutes and the 0.52 that shows the
    // decimal separator in use.
    const std::vector<Case> cases = {
        {"defaults", 150000, 25, Reference, "1 h 40 m 00.00"},
        {"NTSC", 161838, 29.97, Reference, "1 h 30 m 00.00"},
        {"a decimal comma", 150013, 25, DecimalComma, "1 h 40 m 00,52"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double spacing = KeyframeSpacingWorking(c.rate, 10).spacing;
        const WorkingSheet sheet = SplitSheet(
            Split({false, 1300, 1300, c.frames, 650, 650, 0, 0, spacing}, c.rate, 10, c.separators),
            c.rate, c.separators);
        // Found by its caption, because its position depends on how many segments and warnings
        // come before it.
        const auto line = std::find_if(sheet.lines.begin(), sheet.lines.end(), [](const auto& l) {
            return l.quantity == "as hours, minutes, seconds";
        });
        // ASSERT, since the iterator is dereferenced next.
        ASSERT_NE(line, sheet.lines.end());
        EXPECT_EQ(line->value, c.value);
        // The unit belongs to the seconds that end the value, so the text reads "1 h 40 m 00.00
        // s".
        EXPECT_EQ(line->unit, "s");
        // The number behind the text is the whole duration in seconds, 6,000 for the defaults, and
        // not the seconds part that ends the text.
        EXPECT_EQ(line->number, c.frames / c.rate);
    }
}

TEST(SplitSheet, SaysWhyTheTableIsEmpty) {
    const double spacing = KeyframeSpacingWorking(25, 10).spacing;
    // Segment 1 alone is too large, so the reason names it and no second size.
    EXPECT_EQ(
        SplitSheet(Split({false, 650, 650, 150000, 700, 700, 0, 0, spacing}, 25, 10), 25, Reference)
            .reason,
        "Segment 1 (700 MB) needs more than the 650 MB of the AVI.");
    // Each segment would fit by itself; it is their sum, 650 + 700 = 1,350 MB, that passes the
    // 1,300 MB, and the reason has to name both.
    EXPECT_EQ(SplitSheet(Split({true, 1300, 1300, 150000, 650, 650, 700, 700, spacing}, 25, 10), 25,
                         Reference)
                  .reason,
              "Segments 1 and 2 together (1,350 MB) need more than the 1,300 MB of the AVI.");
    // With a size of 0 a segment's share of the frames would be a division by zero, so this case
    // needs its own answer.
    EXPECT_EQ(
        SplitSheet(Split({false, 0, 0, 150000, 0, 0, 0, 0, spacing}, 25, 10), 25, Reference).reason,
        "An AVI of 0 MB has no frame at which a segment ends.");
}

TEST(SizeSheet, EachStepMultipliesOrDividesItsNeighbourBy1024) {
    for (SizeUnit source : {SizeUnit::B, SizeUnit::KB, SizeUnit::MB, SizeUnit::GB}) {
        const SizeChain chain = SizeFieldsFrom(700, source, Reference);
        // The letters stand in for the texts of the four boxes, from GB down to B. They show that
        // the summary repeats the boxes as given and does not format the numbers again.
        const WorkingSheet sheet = SizeSheet(chain, {"a", "b", "c", "d"}, Reference);
        ASSERT_EQ(sheet.lines.size(), 4u);
        // Three steps link the four units; the fourth line is the disc label's GB and is left to
        // the test below.
        for (std::size_t i = 0; i < 3; ++i) {
            const SizeStep& step = chain.steps[i];
            EXPECT_EQ(Number(sheet, i), step.value);
            // Relies on SizeUnit rising from B to GB: a step to a smaller unit multiplies and one
            // to a larger unit divides. From 700 MB the GB is 700 ÷ 1,024 and the KB 700 × 1,024;
            // the bytes then start from the KB, not from the MB.
            EXPECT_DOUBLE_EQ(Number(sheet, i),
                             step.to < step.from ? step.operand * 1024 : step.operand / 1024);
        }
        EXPECT_EQ(sheet.shownAs, "a GB, b MB, c KB, d B");
    }
    const WorkingSheet mb = SizeSheet(SizeFieldsFrom(700, SizeUnit::MB, Reference), {}, Reference);
    EXPECT_EQ(Texts(mb),
              (std::vector<std::string>{
                  "700 MB ÷ 1,024 = 0.68359375 GB", "700 MB × 1,024 = 716,800 KB",
                  "716,800 KB × 1,024 = 734,003,200 B",
                  "In the GB of a disc label: 734,003,200 B ÷ 1,000,000,000 = 0.7340032 GB"}));
}

// The GB here is 1,024 MB, a disc label's 10^9 bytes: a DVD's "4.7 GB" is 4,482 MB here.
TEST(SizeSheet, GivesTheSizeInTheGigabytesOfADiscLabel) {
    struct Case {
        const char* name;
        double value;
        SizeUnit source;
        Separators separators;
        const char* line;
    };
    // When GB is typed the line runs the other way: the number is read as a label's GB and turned
    // into MB, 4.7 × 10^9 ÷ 1,048,576 = 4,482.27. For the other units the bytes are divided by
    // 10^9. The 700 bytes show that a very small result is written out in full and not with an
    // exponent.
    const std::vector<Case> cases = {
        {"a label's GB typed", 4.7, SizeUnit::GB, Reference,
         "4.7 GB of a disc label: 4.7 × 1,000,000,000 B ÷ 1,048,576 = 4,482.2692871094 MB"},
        {"MB typed", 4482, SizeUnit::MB, Reference,
         "In the GB of a disc label: 4,699,717,632 B ÷ 1,000,000,000 = 4.699717632 GB"},
        {"bytes typed", 700, SizeUnit::B, Reference,
         "In the GB of a disc label: 700 B ÷ 1,000,000,000 = 0.0000007 GB"},
        {"a decimal comma", 4.7, SizeUnit::GB, DecimalComma,
         "4,7 GB of a disc label: 4,7 × 1.000.000.000 B ÷ 1.048.576 = 4.482,2692871094 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkingSheet sheet =
            SizeSheet(SizeFieldsFrom(c.value, c.source, c.separators), {}, c.separators);
        // The label line comes after the conversion steps, whichever unit was typed.
        EXPECT_EQ(Texts(sheet).back(), c.line);
    }
}

TEST(LengthSheet, ItsStepsRecomputeToTheFields) {
    // Pairs a number with its text, as a box holds it.
    const auto field = [](double value) {
        return LengthField{value, NumberText(value, Reference)};
    };
    // Hours, minutes, seconds, total minutes and frames, which disagree on purpose: 1:30:15 is
    // 90.25 minutes and not 90.5, and 150013 frames are about 100 minutes. A conversion that read
    // the wrong field would therefore give a wrong number.
    const LengthFields fields{field(1), field(30), field(15), field(90.5), field(150013)};
    // 60 + 30 + 15 ÷ 60 is 90.25 minutes, and × 60 × 25 that is 135,375 frames, already whole.
    const LengthChain fromTime = ConvertLength(FromTime, fields, 25, Reference);
    const WorkingSheet time = LengthSheet(fromTime, Reference);
    EXPECT_EQ(Texts(time),
              (std::vector<std::string>{"1 h × 60 + 30 min + 15 s ÷ 60 = 90.25 min",
                                        "90.25 min × 60 s × 25 frames/s = 135,375 frames",
                                        "whole frames = 135,375 frames"}));
    // The summary writes the frames without grouping, as the boxes do, while the steps above group
    // them.
    EXPECT_EQ(time.shownAs, "1:30:15, 90.25 min, 135375 frames");

    const LengthChain fromFrames = ConvertLength(FromFrames, fields, 25, Reference);
    const WorkingSheet frames = LengthSheet(fromFrames, Reference);
    // 6,000.52 seconds, which split into 1:40:00.52 and join again to 100.00867 minutes, shown as
    // 100.009.
    EXPECT_EQ(Number(frames, 0), 150013 / 25.0);
    EXPECT_EQ(Number(frames, 1), JoinMinutesWorking(1, 40, 0.52).total);
    EXPECT_EQ(frames.shownAs, "1:40:00.52, 100.009 min, 150013 frames");

    const WorkingSheet minutes =
        LengthSheet(ConvertLength(FromMinutes, fields, 29.97, Reference), Reference);
    // 5,430 seconds × 29.97 is 162,737.1, and the part of a frame is dropped, not rounded up.
    EXPECT_EQ(Number(minutes, 1), std::floor(90.5 * 60 * 29.97));
    EXPECT_EQ(Number(minutes, 2), 90.5 * 60);
}

}  // namespace
}  // namespace brevolt
