// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CalcSession.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/quick/QuickC.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {
namespace {

using Texts = std::vector<std::string>;

constexpr std::int64_t MB = 1048576;

// A file of the given length whose audio tracks have these bits per second.
MediaFacts File(double seconds, std::vector<double> audioBits = {}, std::int64_t size = 700 * MB) {
    // A duration of 0 stands for a file that tells no length, and an empty list for one without
    // audio. A bitrate of 0 is different: the track is there, but its bitrate is unknown.
    MediaFacts file{.size = size, .duration = seconds};
    for (double bits : audioBits) file.audio.push_back({.codec = "mp3", .bitrate = bits});
    return file;
}

// A video whose keyframes come every `every` frames to its end, after a first gap of `widest`.
MediaFacts VideoFile(double rate, std::int64_t frames, std::int64_t widest, std::int64_t every,
                     std::int64_t size = 700 * MB) {
    // The length follows from the frames and the rate, so the three always agree. One audio track
    // is added, as in an ordinary video file.
    MediaFacts file = File(static_cast<double>(frames) / rate, {128000}, size);
    std::vector<std::int64_t> keyframes, bytes;
    // Frame 0 is always a keyframe, and the first gap is the only one of its own width. Both gaps
    // must be above zero or the loop would never advance.
    for (std::int64_t frame = 0; frame < frames; frame = frame == 0 ? widest : frame + every) {
        keyframes.push_back(frame);
        // Bytes are spread evenly over the frames. Multiplying first keeps the precision:
        // 734,003,200 / 150,000 cut to a whole number would lose 0.35 of a byte on each frame.
        bytes.push_back(frame * size / frames);
    }
    file.video = VideoFacts{.codec = "mpeg4",
                            .frameRate = rate,
                            .frames = frames,
                            .keyframeFrames = keyframes,
                            .keyframeBytes = bytes};
    return file;
}

// What a result shows and how it was reached, to compare a window filled from a file with one
// typed into by hand.
std::string Shown(Control& result) { return result.Text + "\n" + SheetText(result.Working()); }

TEST(MediaFile, VideoBitrateTakesTheLengthAndTheOneAudioTracksBitrate) {
    struct Case {
        const char* name;
        MediaFacts file;
        const char* length;
        const char* audio;  // as the file leaves it
        Texts time;
        Texts notes;
    };
    // Each case changes one fact of the file and shows what the window then keeps: 100 minutes and
    // 128 kbps are its own defaults. A length is rounded to five decimals, so 5,400.04 s / 60 =
    // 90.000667 is typed as 90.00067, still close enough to give back the 0.04 s. A bitrate gets
    // three: 127,853 / 1,024 = 124.8564 becomes 124.856.
    const std::vector<Case> cases = {
        // A kbps is 1,024 bits per second in the formula: 128,000 bits/s are 125 of them.
        {"an hour and a half", File(5400, {128000}), "90", "125", {"1", "30", "00.00"}, {}},
        {"hundredths of a second kept",
         File(5400.04, {192000}),
         "90.00067",
         "187.5",
         {"1", "30", "00.04"},
         {}},
        {"a measured bitrate to three decimals",
         File(6000, {127853}),
         "100",
         "124.856",
         {"1", "40", "00.00"},
         {}},
        {"no audio track",
         File(5400),
         "90",
         "128",
         {"1", "30", "00.00"},
         {"The file has no audio track: the audio bitrate stays as it is."}},
        {"two audio tracks",
         File(5400, {96000, 192000}),
         "90",
         "128",
         {"1", "30", "00.00"},
         {"The file has 2 audio tracks: the audio bitrate stays as it is, to be given for the "
          "tracks that are kept."}},
        {"a track without a bitrate",
         File(5400, {0}),
         "90",
         "128",
         {"1", "30", "00.00"},
         {"The file does not say its audio track's bitrate: the audio bitrate stays as it is."}},
        {"no length",
         File(0, {128000}),
         "100",
         "125",
         {"1", "40", "00.00"},
         {"The file has no length: the movie length stays as it is."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session for each case, since a value left by one file would pass for one the next
        // file had set.
        test::CalcSession opened;
        BitrateCalc& calc = opened.Open<BitrateCalc>();
        EXPECT_EQ(opened.user.OpenMediaFile(calc, c.file), c.notes);
        EXPECT_EQ(calc.MLength.Text, c.length);
        EXPECT_EQ(calc.Audio.Text, c.audio);
        EXPECT_EQ((Texts{calc.Time1.Text, calc.Time2.Text, calc.Time3.Text}), c.time);

        // Every result follows as if the person had typed the values.
        test::CalcSession typed;
        BitrateCalc& by = typed.Open<BitrateCalc>();
        // Only what the file supplies is typed. Otherwise the two sessions would not have gone
        // through the same steps when their settings are compared.
        if (c.file.duration > 0) typed.user.Retype(by.MLength, c.length);
        if (by.Audio.Text != c.audio) typed.user.Retype(by.Audio, c.audio);
        // Moving the focus away makes the last box typed in finish its input before the results
        // are compared.
        typed.user.Focus(by.AdvancedButton);
        EXPECT_EQ(Shown(calc.Result), Shown(by.Result));
        EXPECT_EQ(calc.Qual.Text, by.Qual.Text);
        EXPECT_EQ(opened.settings, typed.settings);
    }
}

TEST(MediaFile, TheLengthIsTypedWithTheUsersDecimalSeparator) {
    test::CalcSession opened(Separators{",", "."});
    BitrateCalc& calc = opened.Open<BitrateCalc>();
    // The text has to be written with the comma: a point is the grouping separator here and would
    // be dropped, turning 90.00067 into 9000067.
    opened.user.OpenMediaFile(calc, File(5400.04, {192000}));
    EXPECT_EQ(calc.MLength.Text, "90,00067");
    EXPECT_EQ(calc.Audio.Text, "187,5");
    EXPECT_EQ(calc.Time3.Text, "00,04");
    // The stored length is the rounded text read back, not the 90.000667 of the exact division.
    EXPECT_DOUBLE_EQ(opened.settings.MovieLength, 90.00067);
}

TEST(MediaFile, HardDiskSpaceAndAudioBitrateTakeTheLengthAndTheSize) {
    struct Case {
        const char* name;
        MediaFacts file;
        const char* length;
        const char* videoOnly;  // the audio window's
    };
    // The size is divided by 1,048,576 and rounded: half a megabyte and 1,000 bytes over 700 are
    // 700.50095, typed as 700.501. A file without a length leaves the 100 minutes but still gives
    // its size.
    const std::vector<Case> cases = {
        {"700 MB for 90 minutes", File(5400, {}, 700 * MB), "90", "700"},
        {"a size to three decimals", File(3000, {}, 700 * MB + MB / 2 + 1000), "50", "700.501"},
        {"no length", File(0, {}, 550 * MB), "100", "550"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::CalcSession opened;
        // Both windows are open in one session before the file arrives, so they share its
        // settings, and the session typed by hand has to open the same two.
        HDCalc& hd = opened.Open<HDCalc>();
        AudioCalc& audio = opened.Open<AudioCalc>();
        opened.user.OpenMediaFile(hd, c.file);
        opened.user.OpenMediaFile(audio, c.file);
        EXPECT_EQ(hd.MLength.Text, c.length);
        EXPECT_EQ(audio.MLength.Text, c.length);
        EXPECT_EQ(audio.Source.Text, c.videoOnly);

        test::CalcSession typed;
        HDCalc& byHd = typed.Open<HDCalc>();
        AudioCalc& byAudio = typed.Open<AudioCalc>();
        // The length is typed into both windows, because each one got it from the file. The size
        // goes into the audio window alone, which is enough for both results to match.
        typed.user.Retype(byHd.MLength, c.length);
        typed.user.Retype(byAudio.MLength, c.length);
        typed.user.Retype(byAudio.Source, c.videoOnly);
        typed.user.Focus(byAudio.AdvancedButton);
        EXPECT_EQ(Shown(hd.Result), Shown(byHd.Result));
        EXPECT_EQ(Shown(audio.Result), Shown(byAudio.Result));
        EXPECT_EQ(audio.Qual.Text, byAudio.Qual.Text);
        EXPECT_EQ(opened.settings, typed.settings);
    }
}

TEST(MediaFile, QuickConverterTakesTheSizeInBytesAndTheLength) {
    struct Case {
        const char* name;
        MediaFacts file;
        const char* bytes;
        const char* megabytes;
        const char* minutes;
        Texts time;
    };
    // The size is given in exact bytes and the rest is derived: 1,500,000 / 1,048,576 is shown to
    // 15 significant digits. For the length, 61.5 s are 1.025 minutes, split into 1 minute and 1.5
    // seconds.
    const std::vector<Case> cases = {
        // Left, the minutes field tidies the time boxes as it does after typing.
        {"700 MB for 90 minutes",
         File(5400, {}, 700 * MB),
         "734003200",
         "700",
         "90",
         {"1", "30", "0"}},
        {"a part of a second",
         File(61.5, {}, 1500000),
         "1500000",
         "1.43051147460938",
         "1.025",
         {"0", "1", "1.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::CalcSession opened;
        QuickC& calc = opened.Open<QuickC>();
        EXPECT_EQ(opened.user.OpenMediaFile(calc, c.file), Texts{});
        EXPECT_EQ(calc.B.Text, c.bytes);
        EXPECT_EQ(calc.MB.Text, c.megabytes);
        EXPECT_EQ(calc.Min.Text, c.minutes);
        EXPECT_EQ((Texts{calc.Time1.Text, calc.Time2.Text, calc.Time3.Text}), c.time);

        test::CalcSession typed;
        QuickC& by = typed.Open<QuickC>();
        typed.user.Retype(by.B, c.bytes);
        typed.user.Retype(by.Min, c.minutes);
        // Leaving the minutes field tidies the time boxes here too, so that both sessions end in
        // the same state.
        typed.user.Focus(by.System[0]);
        // Only the first pair spells out its type; the bare braces after it take theirs from that
        // one. These are boxes the file did not fill directly, so they show that the conversions
        // ran.
        for (auto [filled, byHand] :
             {std::pair{&calc.GB, &by.GB}, {&calc.KB, &by.KB}, {&calc.Frames, &by.Frames}})
            EXPECT_EQ(Shown(*filled), Shown(*byHand)) << filled->Name;
        EXPECT_EQ(opened.settings, typed.settings);
    }
}

TEST(MediaFile, AVISplitTakesTheSystemSizeFramesAndKeyframeInterval) {
    struct Case {
        const char* name;
        MediaFacts file;
        int system;
        const char* aviSize;
        const char* frames;
        const char* interval;
        Texts table;
        const char* keyframes;
        Texts notes;
    };
    // The interval comes from the widest gap, not the usual one: at 29.97 a gap of 450 frames
    // gives 15 s although the others are 300. The first cut is then brought down to a whole
    // interval: 650 of 1,400 MB end at frame 83,487, and 185 × 450 = 83,250. The keyframe count is
    // the frames divided by the interval, 179,820 / 450 = 399 whole ones. With a rate of no known
    // system, the gap is timed at the file's own 30 frames a second, and the 12 s found are then
    // 300 frames at the 25 of the system that stays.
    const std::vector<Case> cases = {
        // 300 frames at 25 a second need 12 s; 650 of 700 MB end at 139285, on 464 × 300.
        {"PAL",
         VideoFile(25, 150000, 300, 250),
         0,
         "700",
         "150000",
         "12",
         {"139200", "150000", "0", "139199"},
         "500",
         {}},
        // 240 frames are 10 s at the window's 24 whole frames a second.
        {"NTSC 23.976",
         VideoFile(24000.0 / 1001, 143856, 240, 240),
         1,
         "700",
         "143856",
         "10",
         {"133440", "143856", "0", "133439"},
         "599",
         {}},
        {"NTSC 29.97",
         VideoFile(30000.0 / 1001, 179820, 450, 300, 1400 * MB),
         2,
         "1400",
         "179820",
         "15",
         {"83250", "179820", "0", "83249"},
         "399",
         {}},
        {"another frame rate keeps the system",
         VideoFile(30, 180000, 360, 300),
         0,
         "700",
         "180000",
         "12",
         {"167100", "180000", "0", "167099"},
         "600",
         {"The file's frame rate, 30 frames/s, is none of the video systems: the system stays "
          "as it is."}},
        {"keyframes too far apart",
         VideoFile(25, 150000, 3000, 250),
         0,
         "700",
         "150000",
         "10",
         {"139250", "150000", "0", "139249"},
         "600",
         {"The file's keyframes are up to 120 s apart, more than the 100 s the interval takes: "
          "it stays as it is."}},
        {"no keyframes listed",
         [] {
             // The lambda is called on the spot to build a file and empty its keyframe lists. Both
             // are cleared because a frame and its byte position belong together by index.
             MediaFacts file = VideoFile(25, 150000, 250, 250);
             file.video->keyframeFrames.clear();
             file.video->keyframeBytes.clear();
             return file;
         }(),
         0,
         "700",
         "150000",
         "10",
         {"139250", "150000", "0", "139249"},
         "600",
         {"The file lists no keyframes: the keyframe interval stays as it is."}},
        // The first segment's 650 MB are brought down to the AVI's.
        {"no video",
         File(5400, {128000}, 10 * MB),
         0,
         "10",
         "150000",
         "10",
         {"150000", "150000", "0", "149999"},
         "600",
         {"The file has no video stream: its frames, system and keyframes stay as they are."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::CalcSession session;
        AVISplit& calc = session.Open<AVISplit>();
        // The notes are compared in full, so a file that fits must produce none, and one that does
        // not must say just what was left alone.
        EXPECT_EQ(session.user.OpenMediaFile(calc, c.file), c.notes);
        EXPECT_EQ(calc.System.Selected(), c.system);
        EXPECT_EQ(session.settings.VideoSystem, c.system);
        EXPECT_EQ(calc.AVIsize.Text, c.aviSize);
        EXPECT_EQ(calc.Frames.Text, c.frames);
        EXPECT_EQ(calc.KeyFs.Text, c.interval);
        EXPECT_EQ(
            (Texts{calc.SetF[0].Text, calc.SetF[1].Text, calc.SetF[2].Text, calc.SetF[3].Text}),
            c.table);
        EXPECT_EQ(calc.KeyFr.Text, c.keyframes);
        // The length is stored at the file's own system.
        EXPECT_NEAR(session.settings.MovieLength * 60 * FrameRateOf(c.system), std::stod(c.frames),
                    1e-6);
    }
}

// The lines of the split's working that speak of the file, as quantity and value.
Texts FileLines(AVISplit& calc) {
    Texts lines;
    // The lines are picked by the word "file" in their quantity, so an empty list means the split
    // is worked out without the file's keyframes.
    for (const SheetLine& line : calc.SetF[0].Working().lines)
        if (line.quantity.find("file") != std::string::npos)
            lines.push_back(line.quantity + " = " + line.value + " " + line.unit);
    return lines;
}

TEST(MediaFile, AVISplitCutsTheFileOnItsOwnKeyframesInItsWorking) {
    test::CalcSession session;
    AVISplit& calc = session.Open<AVISplit>();
    // Keyframes at 0, 300, 550 … 149800: the cut at 139200 falls back to 139050.
    session.user.OpenMediaFile(calc, VideoFile(25, 150000, 300, 250));
    // The table keeps to the regular 300-frame grid, while the working looks for real keyframes:
    // 300 + 555 × 250 = 139,050 is the last one not after 139,200.
    const Texts table = {calc.SetF[0].Text, calc.SetF[1].Text, calc.SetF[2].Text,
                         calc.SetF[3].Text};
    EXPECT_EQ(table, (Texts{"139200", "150000", "0", "139199"})) << "the table stays";
    // The byte position of that keyframe, 139,050 × 734,003,200 / 150,000, cut to a whole number,
    // is the size of segment 1. The remainder goes to segment 2, which therefore outgrows the 700
    // − 650 = 50 MB left for it.
    EXPECT_EQ(FileLines(calc),
              (Texts{"Segment 1 on the file's keyframes: 680,420,966 bytes = 648.9 MB",
                     "On the file's keyframes, segment 2 starts at 5,562 s = 139,050 frames",
                     "Segment 2 on the file's keyframes: 53,582,234 bytes = 51.1 MB",
                     "In the file, segment 2 comes out larger than the 50 MB asked for: 51.1 MB "
                     "− 50 MB = 1.1 MB"}));

    session.user.Click(calc.Segs[1]);
    // The second cut is at 690 of 700 MB, frame 147,600 on the grid, and falls back to the
    // keyframe at 147,550. Segment 2 runs between the two keyframes, so its size is the difference
    // of their byte positions; segment 3 takes what is left.
    session.user.Retype(calc.Size2, "40");
    EXPECT_EQ(FileLines(calc),
              (Texts{"Segment 1 on the file's keyframes: 680,420,966 bytes = 648.9 MB",
                     "On the file's keyframes, segment 2 starts at 5,562 s = 139,050 frames",
                     "Segment 2 on the file's keyframes: 41,593,515 bytes = 39.67 MB",
                     "On the file's keyframes, segment 3 starts at 5,902 s = 147,550 frames",
                     "Segment 3 on the file's keyframes: 11,988,719 bytes = 11.43 MB",
                     "In the file, segment 3 comes out larger than the 10 MB asked for: 11.43 MB "
                     "− 10 MB = 1.43 MB"}));

    // Another frame count is another file: its keyframes no longer apply.
    session.user.Retype(calc.Frames, "150001");
    EXPECT_EQ(FileLines(calc), Texts{});
    // The keyframes are set aside, not thrown away: once the count matches again they are used
    // without opening the file a second time, and the six lines for three segments return.
    session.user.Retype(calc.Frames, "150000");
    EXPECT_EQ(FileLines(calc).size(), 6u) << "the file's own count again";
    // The size has to match as well. At 650 MB the file's byte positions no longer describe this
    // AVI, even with the right number of frames.
    session.user.Retype(calc.AVIsize, "650");
    EXPECT_EQ(FileLines(calc), Texts{});
}

}  // namespace
}  // namespace brevolt
