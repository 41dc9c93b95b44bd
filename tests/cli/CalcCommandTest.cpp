// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CalcSession.h"
#include "Locales.h"
#include "Printed.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/quick/QuickC.h"
#include "cli/RunCalc.h"

namespace brevolt {
namespace {

using test::Calc;
using test::Printed;

// What --value prints for a result the window shows, or nothing (and status 1) for an empty one.
void ExpectSameShown(const std::vector<std::string>& args, const std::string& window) {
    const Printed run = Calc(args);
    if (window.empty()) {
        EXPECT_EQ(run.status, cli::NothingShown);
        EXPECT_EQ(run.out, "");
        // Only some explanation is required here; its wording is pinned by other tests.
        EXPECT_NE(run.err, "");
    } else {
        // Streaming the error text puts the command's refusal into the failure message, which a
        // bare status would hide.
        EXPECT_EQ(run.status, cli::Shown) << run.err;
        EXPECT_EQ(run.out, window + "\n");
    }
}

// Sets the interleaving through the Advanced dialog, as a user does: option and box, then OK.
void SetInterleave(test::CalcSession& session, Button& advanced, int mode, const char* box) {
    // A negative mode leaves the dialog closed, so the window keeps its default interleaving and
    // the caller leaves out the option too.
    if (mode < 0) return;
    session.user.Click(advanced);
    // The click above opens the dialog; looked up earlier, there would be nothing to dereference.
    Advanced& dialog = *session.windows.Find<Advanced>();
    // The mode is both the index of the option and of its box below. Mode 0 has no box: its null
    // entry ends the if without typing, which is why box may be empty then.
    session.user.Click(dialog.InterlOpt[mode]);
    if (TextBox *
            boxes[] = {nullptr, &dialog.Itime, &dialog.Iframe1, &dialog.Iframe2, &dialog.Iframe3};
        boxes[mode])
        session.user.Retype(*boxes[mode], box);
    // The window shows a result with the new overhead only after OK, so the caller must not read
    // the result before this click.
    session.user.Click(dialog.OkButton);
}

// Indexed by the same mode as the dialog's options, so the order must match InterlOpt: mode 4 with
// the value 3 becomes ntsc:3.
const char* const InterleaveModes[] = {"off", "ms", "pal", "ntsc-film", "ntsc"};

TEST(CalcCommand, GivesTheVideoBitrateTheWindowShows) {
    struct Row {
        const char *length, *discs, *capacity, *audio, *extra;
        int interleave;  // the dialog's option, -1 for none set
        const char* every;
    };
    // The row with 600 MB of extra material covers the empty result: 93.75 MB of audio and 600 MB
    // do not fit on 650. Others use fractions of a minute, disc and megabyte, so both sides must
    // read and compute reals alike.
    const std::vector<Row> rows = {
        {"100", "1", "650", "128", "0", -1, ""},   {"120", "2", "700", "192", "0", -1, ""},
        {"100", "1", "650", "128", "0", 1, "400"}, {"93.5", "1.5", "654", "224", "12.25", 4, "3"},
        {"100", "1", "650", "128", "600", 2, "1"}, {"45", "3", "700", "448", "100", 3, "25"},
        {"100", "0", "650", "0", "0", 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.length) + " min, " + r.discs + " × " + r.capacity);
        // A new session for each row starts from the default settings; interleaving set by one row
        // would otherwise carry into the next.
        test::CalcSession session;
        BitrateCalc& calc = session.Open<BitrateCalc>();
        SetInterleave(session, calc.AdvancedButton, r.interleave, r.every);
        // The first pair spells out its type because the compiler deduces the list's element type
        // from it; the bare braces after it have no type of their own.
        for (auto [field, text] : {std::pair<Control*, const char*>{&calc.MLength, r.length},
                                   {&calc.CDs, r.discs},
                                   {&calc.Capacity, r.capacity},
                                   {&calc.Audio, r.audio},
                                   {&calc.Extra, r.extra}})
            session.user.Retype(*field, text);
        std::vector<std::string> args = {"video", "--length",   r.length,   "--discs",
                                         r.discs, "--capacity", r.capacity, "--audio",
                                         r.audio, "--extra",    r.extra,    "--value"};
        // At -1 the option is left out, which tests the command's default against the window's.
        // Mode 0 gives the bare word off, and the other modes add a colon and their value.
        if (r.interleave >= 0) {
            args.push_back("--interleave");
            args.push_back(InterleaveModes[r.interleave] +
                           (r.interleave ? std::string(":") + r.every : ""));
        }
        ExpectSameShown(args, calc.Result.Text);
    }
}

TEST(CalcCommand, GivesTheAudioBitrateTheWindowShows) {
    struct Row {
        const char *length, *videoSize, *target;
        int interleave;
        const char* every;
    };
    // 150 MB over 64 minutes is exactly 150 × 8192 / 3840 = 320 kbps, a whole result. 10 MB over
    // 43 minutes is about 31.75, which needs rounding. In the last row the video alone exceeds the
    // target, so nothing is shown.
    const std::vector<Row> rows = {
        {"100", "550", "650", -1, ""},  {"64", "500", "650", -1, ""},
        {"43", "640", "650", -1, ""},   {"100", "550", "650", 1, "1000"},
        {"95.5", "600", "700", 2, "2"}, {"100", "700", "650", -1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.videoSize) + " of " + r.target);
        test::CalcSession session;
        AudioCalc& calc = session.Open<AudioCalc>();
        SetInterleave(session, calc.AdvancedButton, r.interleave, r.every);
        session.user.Retype(calc.MLength, r.length);
        session.user.Retype(calc.Source, r.videoSize);
        session.user.Retype(calc.Target, r.target);
        std::vector<std::string> args = {"audio",     "--length", r.length, "--video-size",
                                         r.videoSize, "--target", r.target, "--value"};
        if (r.interleave >= 0) {
            // Joins option and value with an equals sign, where the video test passes them as two
            // arguments, so both spellings are covered. The colon is added without a condition, so
            // a row with mode 0 would produce off: and not off.
            args.push_back("--interleave=" + std::string(InterleaveModes[r.interleave]) + ":" +
                           r.every);
        }
        ExpectSameShown(args, calc.Result.Text);
    }
}

TEST(CalcCommand, GivesTheHardDiskSpaceTheWindowShows) {
    struct Row {
        const char* length;
        bool bySize;
        const char* video;
        int audio;  // the window's option: WAV 44.1, WAV 48, other
        const char* other;
    };
    // The last row has a length just above 0 and neither video nor audio to store. A length of 0
    // itself would leave the window empty for another reason.
    const std::vector<Row> rows = {
        {"100", false, "910", 0, ""},   {"100", true, "550", 1, ""},
        {"100", true, "550", 2, "224"}, {"42.5", false, "1200.5", 2, "192"},
        {"0.001", true, "0", 2, "0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.length) + " min, " + r.video);
        test::CalcSession session;
        HDCalc& calc = session.Open<HDCalc>();
        // Only the box of the picked option is typed into further down, because leaving the
        // bitrate box computes the video by bitrate whichever option is selected.
        session.user.Click(calc.Video[r.bySize ? 1 : 0]);
        session.user.Click(calc.Audio[r.audio]);
        if (r.audio == 2) session.user.Retype(calc.MP2, r.other);
        session.user.Retype(r.bySize ? calc.Video2 : calc.Video1, r.video);
        session.user.Retype(calc.MLength, r.length);
        // The first two options are words on the command line, while the third is the bitrate
        // itself, which is why the row's text is passed on unchanged.
        const std::string audio = r.audio == 0 ? "wav44" : r.audio == 1 ? "wav48" : r.other;
        ExpectSameShown(
            {"hdspace", "--length", r.length, r.bySize ? "--video-size" : "--video-bitrate",
             r.video, "--audio", audio, "--value"},
            calc.Result.Text);
    }
}

TEST(CalcCommand, GivesTheSplitTheWindowShows) {
    struct Row {
        const char *aviSize, *frames;
        bool three;
        const char *first, *second, *interval;
        int system;
    };
    // The first three rows differ only in the system, so the same cut near frame 75000 meets
    // spacings of 250, 240 and 300 frames and moves to 74880 only for 240. In the last row 700 of
    // 2100.5 MB is about frame 57064, and a spacing of 4 × 30 = 120 takes it down to 57000.
    const std::vector<Row> rows = {
        {"1300", "150000", false, "650", "", "10", 0},
        {"1300", "150000", false, "650", "", "10", 1},
        {"1300", "150000", false, "650", "", "10", 2},
        {"1950", "150000", true, "650", "650", "10", 0},
        {"2100.5", "171234", true, "700", "699.5", "4", 2},
    };
    // In the order of the window's System options, since one index picks from both.
    const char* const systems[] = {"pal", "ntsc-film", "ntsc"};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.aviSize) + " MB, " + r.first);
        test::CalcSession session;
        AVISplit& calc = session.Open<AVISplit>();
        session.user.Click(calc.Segs[r.three ? 1 : 0]);
        session.user.Click(calc.System[r.system]);
        session.user.Retype(calc.AVIsize, r.aviSize);
        session.user.Retype(calc.Frames, r.frames);
        session.user.Retype(calc.KeyFs, r.interval);
        session.user.Retype(calc.Size1, r.first);
        if (r.three) session.user.Retype(calc.Size2, r.second);
        std::vector<std::string> args = {
            "split", "--avi-size",          r.aviSize,  "--frames", r.frames,          "--first",
            r.first, "--keyframe-interval", r.interval, "--system", systems[r.system], "--value"};
        // Inserted before the last argument, so --value stays at the end. The second size is given
        // only with three segments, as --second is refused without them.
        if (r.three) args.insert(args.end() - 1, {"--segments", "3", "--second", r.second});
        std::string table;
        // Two segments fill four entries, three fill eight, because the middle one deletes frames
        // both before and after itself and so has two ranges.
        for (std::size_t i = 0; i < (r.three ? 8u : 4u); ++i) {
            const std::string& entry = calc.SetF[i].Text;
            // Rebuilds the printed lines. A line break comes before entries 2 and 6 and a space
            // before the rest; entry 4 is even but continues the middle segment's line, so the
            // eight entries fall into lines of 2, 4 and 2.
            table += (i == 0 ? "" : i % 2 == 0 && i != 4 ? "\n" : " ") + entry;
        }
        ExpectSameShown(args, table);
    }
}

TEST(CalcCommand, ShowsNoSplitWithASegmentOfNoFrame) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        const char* reason;
    };
    // 150000 frames, a keyframe every 250.
    const std::vector<Row> rows = {
        {"a third segment of nothing left",
         {"--avi-size", "1300", "--segments", "3", "--first", "650", "--second", "650"},
         "Segment 3 would hold no frame: it would start and end at frame 150000"},
        {"a second of two of nothing left",
         {"--avi-size", "1300", "--first", "1300"},
         "Segment 2 would hold no frame: it would start and end at frame 150000"},
        {"a first segment before the first keyframe",
         {"--avi-size", "1300", "--first", "1"},
         "Segment 1 would hold no frame: it would start and end at frame 0"},
        {"a second of three before its first keyframe",
         {"--avi-size", "1950", "--segments", "3", "--first", "650", "--second", "1"},
         "Segment 2 would hold no frame: it would start and end at frame 50000"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> args = {"split", "--frames", "150000"};
        args.insert(args.end(), r.args.begin(), r.args.end());
        args.push_back("--value");
        const Printed run = Calc(args);
        EXPECT_EQ(run.status, cli::NothingShown);
        EXPECT_EQ(run.out, "");
        // Position 0 means that the message begins with the reason; further text may follow it.
        EXPECT_EQ(run.err.find(r.reason), 0u) << run.err;
    }
}

TEST(CalcCommand, GivesTheSizesTheWindowShows) {
    struct Row {
        const char *unit, *size;
    };
    // Besides plain sizes the rows take 0, a size of about ten bytes (0.00001 MB is 10.48576 B)
    // and a count of bytes above 2 to the power 53, where a double no longer holds every whole
    // number. Window and command must then round to the same digits.
    const std::vector<Row> rows = {
        {"GB", "1"},   {"MB", "700"}, {"GB", "10"},      {"B", "1000"},
        {"KB", "0.5"}, {"GB", "0"},   {"MB", "0.00001"}, {"B", "123456789012345678"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.size) + " " + r.unit);
        test::CalcSession session;
        QuickC& calc = session.Open<QuickC>();
        // The fields and the unit names below share one index, so the two lists must keep the same
        // order.
        TextBox* fields[] = {&calc.GB, &calc.MB, &calc.KB, &calc.B};
        const std::string units[] = {"GB", "MB", "KB", "B"};
        for (std::size_t i = 0; i < 4; ++i)
            if (units[i] == r.unit) session.user.Retype(*fields[i], r.size);
        // The typed field holds what was typed; the others are the conversion's.
        for (std::size_t i = 0; i < 4; ++i)
            if (units[i] != r.unit)
                ExpectSameShown(
                    {"convert", "--size", r.size, "--unit", r.unit, "--to", units[i], "--value"},
                    fields[i]->Text);
    }
}

TEST(CalcCommand, GivesTheLengthsTheWindowShows) {
    struct Row {
        const char* form;  // minutes, time or frames
        const char* length;
        int system;
    };
    // 59.999 seconds would round to 60.00 at two decimals, so those rows test the step where a
    // second becomes a full minute, once near zero and once at the top of the hours box. Frame
    // 150013 at 25 a second falls on a fraction, 6000.52 s.
    const std::vector<Row> rows = {
        {"time", "1:30:15", 0},    {"minutes", "90.5", 0},       {"frames", "100000", 0},
        {"frames", "150013", 0},   {"minutes", "100", 2},        {"time", "0:0:59.999", 1},
        {"minutes", "1.12345", 1}, {"time", "999:59:59.999", 2}, {"frames", "3000000", 1},
    };
    const char* const systems[] = {"pal", "ntsc-film", "ntsc"};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.form) + " " + r.length);
        test::CalcSession session;
        QuickC& calc = session.Open<QuickC>();
        // Picked before the length is typed, as the frame count depends on the system's rate.
        session.user.Click(calc.System[r.system]);
        const std::string form = r.form;
        if (form == "time") {
            const std::string t = r.length;
            // Finds the two colons. For 1:30:15 they are at 1 and 4, so the hours are the first
            // character, the minutes the 4 - 1 - 1 = 2 characters from position 2, and the seconds
            // everything from position 5.
            const std::size_t a = t.find(':'), b = t.find(':', a + 1);
            session.user.Retype(calc.Time1, t.substr(0, a));
            session.user.Retype(calc.Time2, t.substr(a + 1, b - a - 1));
            session.user.Retype(calc.Time3, t.substr(b + 1));
            // The boxes as they show the time once it is entered.
            session.user.Focus(calc.Min);
        } else {
            session.user.Retype(form == "minutes" ? calc.Min : calc.Frames, r.length);
        }
        const std::string window = calc.Time1.Text + ":" + calc.Time2.Text + ":" + calc.Time3.Text;
        // Without --to the command prints all three forms on one line, so the expected text joins
        // the time boxes with colons and adds the minutes and frames after spaces.
        ExpectSameShown(
            {"convert", "--" + form, r.length, "--system", systems[r.system], "--value"},
            window + " " + calc.Min.Text + " " + calc.Frames.Text);
    }
}

TEST(CalcCommand, PrintsTheValueAndTheJsonWithAPointAndNoGroupingInEveryRegionalSetting) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        const char* value;
    };
    // The values would change visibly if a regional setting leaked in: 4.7 GB is 4812.8 MB and has
    // a decimal sign in each unit, and 641579 is long enough to be grouped. That bitrate is 4700 ×
    // 8192 / 60 = 641706.67 kbps less the default 128 of audio, rounded up.
    const std::vector<Row> rows = {
        {"sizes with fractions",
         {"convert", "--size", "4.7", "--unit", "GB"},
         "4.7 4812.8 4928307.2 5046586572.8"},
        {"a length with a fraction of a second",
         {"convert", "--frames", "150013"},
         "1:40:00.52 100.009 150013"},
        {"a bitrate of thousands of kbps",
         {"video", "--length", "1", "--capacity", "4700"},
         "641579"},
    };
    // The third setting has an empty grouping sign, so the decimal sign is tested apart from the
    // grouping.
    const std::vector<std::pair<const char*, Separators>> settings = {
        {"point and comma", test::Reference},
        {"comma and point", test::DecimalComma},
        {"comma and no grouping", {",", ""}},
    };
    for (const Row& r : rows) {
        // Two copies, because --value and --json exclude each other and need a run each.
        std::vector<std::string> value = r.args, json = r.args;
        value.push_back("--value");
        json.push_back("--json");
        for (const auto& [setting, separators] : settings) {
            SCOPED_TRACE(std::string(r.name) + ", " + setting);
            // The C locale writes the JSON as the reference setting does.
            EXPECT_EQ(Calc(value, separators).out, std::string(r.value) + "\n");
            EXPECT_EQ(Calc(json, separators).out, Calc(json).out);
        }
    }
}

TEST(CalcCommand, PrintsTheBitrateInBitsPerSecondForOtherPrograms) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* out;
    };
    // kbps × 1024, taken down: 1400.89 and 136.53 kbps.
    const std::vector<Row> rows = {
        {"a video bitrate",
         {"video", "--length", "120", "--discs", "2", "--capacity", "700", "--audio", "192"},
         cli::Shown,
         "1434510\n"},
        {"an audio bitrate", {"audio"}, cli::Shown, "139810\n"},
        {"a video bitrate the window leaves empty",
         {"video", "--extra", "600"},
         cli::NothingShown,
         ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> args = r.args;
        args.push_back("--bps");
        const Printed run = Calc(args);
        EXPECT_EQ(run.status, r.status);
        EXPECT_EQ(run.out, r.out);
    }
}

TEST(CalcCommand, TakesTheWordsOfAnOptionInAnyCase) {
    struct Row {
        std::vector<std::string> typed, word;
    };
    // Each row pairs an odd spelling with the usual one, for units, fields, systems, audio formats
    // and interleaving modes, with and without a value after the colon.
    const std::vector<Row> rows = {
        {{"convert", "--size", "1", "--unit", "gb"}, {"convert", "--size", "1", "--unit", "GB"}},
        {{"convert", "--minutes", "5", "--to", "Frames"},
         {"convert", "--minutes", "5", "--to", "frames"}},
        {{"convert", "--size", "1", "--to", "kb"}, {"convert", "--size", "1", "--to", "KB"}},
        {{"split", "--system", "PAL"}, {"split", "--system", "pal"}},
        {{"convert", "--frames", "9000", "--system", "NTSC-Film"},
         {"convert", "--frames", "9000", "--system", "ntsc-film"}},
        {{"video", "--interleave", "NTSC:3"}, {"video", "--interleave", "ntsc:3"}},
        {{"audio", "--interleave", "Ms:400"}, {"audio", "--interleave", "ms:400"}},
        {{"video", "--interleave", "OFF"}, {"video", "--interleave", "off"}},
        {{"hdspace", "--audio", "WAV48"}, {"hdspace", "--audio", "wav48"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed[0] + " " + r.typed.back());
        // The JSON is compared too, so the case in which a word was typed must not reach it
        // either.
        for (const char* output : {"--value", "--json"}) {
            std::vector<std::string> typed = r.typed, word = r.word;
            typed.push_back(output);
            word.push_back(output);
            const Printed run = Calc(typed);
            // Checked apart from the comparison below, which two refused runs would pass with two
            // empty outputs.
            EXPECT_EQ(run.status, cli::Shown) << run.err;
            EXPECT_EQ(run.out, Calc(word).out);
        }
    }
}

TEST(CalcCommand, EndsTheWorkingWithWhatTheWindowShowsBesideTheBitrate) {
    struct Row {
        std::vector<std::string> args;
        const char* last;  // the working's last line
    };
    // The plain video command gives 759 kbps, the second row about 1401, which is rated higher.
    // For audio, 136.53 kbps leads to the suggestion of 128. The last row leaves 0.01 MB, a
    // bitrate barely above 0, so a line still appears, but it says that the space is inadequate.
    const std::vector<Row> rows = {
        {{"video"}, "Estimated quality: Medium-Poor"},
        {{"video", "--length", "60", "--capacity", "700", "--audio", "192"},
         "Estimated quality: Very Good"},
        {{"audio"}, "Suggested bitrate: 128kbps (Good)"},
        {{"audio", "--video-size", "649.99"}, "Suggested bitrate: Inadequate Space"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.last);
        const std::string out = Calc(r.args).out;
        // The line break in front makes the match start at a line, so a longer last line that
        // merely ends in these words would fail.
        EXPECT_TRUE(out.ends_with("\n" + std::string(r.last) + "\n")) << out;
    }
    // Nothing beside a bitrate that is not above 0, as in the window.
    for (const char* command : {"video", "audio"}) {
        SCOPED_TRACE(command);
        // 700 MB exceeds the default 650 MB in both commands, which leaves no bitrate. The
        // comparison goes through a std::string because two char pointers would compare by address
        // and not by their letters.
        const std::string out =
            Calc({command, command == std::string("video") ? "--extra" : "--video-size", "700"})
                .out;
        EXPECT_EQ(out.find("quality:"), std::string::npos);
        EXPECT_EQ(out.find("bitrate:"), std::string::npos);
    }
}

TEST(CalcCommand, PrintsTheTimeInOneFormWhateverFormTheLengthIsGivenIn) {
    struct Row {
        const char* form;
        const char* length;
    };
    // 1 h 23 min 45 s, at 25 frames a second.
    const std::vector<Row> rows = {
        {"time", "1:23:45"},  {"time", "1:23:45.0"},   {"time", "01:023:45.000"},
        {"time", "0:83:45"},  {"time", "1:23:45.004"}, {"minutes", "83.75"},
        {"frames", "125625"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.form) + " " + r.length);
        EXPECT_EQ(
            Calc({"convert", std::string("--") + r.form, r.length, "--to", "time", "--value"}).out,
            "1:23:45.00\n");
    }
}

TEST(CalcCommand, ReadsATimeWithinTheLimitsOfTheTimeBoxes) {
    struct Row {
        const char* name;
        const char* time;
        int status;
    };
    // The limits hold for each box alone, so 99 minutes beside 99.999 seconds is accepted although
    // both exceed 60. Where a window alters the typed text, turning 99.9991 into 9.99991, the
    // command refuses it and changes nothing.
    const std::vector<Row> rows = {
        {"every box at its limit", "999:99:99.999", cli::Shown},
        {"hours above 999", "1000:0:0", cli::Refusal},
        {"minutes above 99", "0:100:0", cli::Refusal},
        {"seconds above 99.999", "0:0:99.9991", cli::Refusal},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Calc({"convert", "--time", r.time, "--value"}).status, r.status);
    }
}

TEST(CalcCommand, RefusesBadInputOnOneLineWithStatus2AndNothingOnStandardOutput) {
    struct Case {
        std::vector<std::string> args;
        // Compared in full, with the lists of options and commands, so adding an option or a
        // command means updating the messages here.
        std::string message;
    };
    // An option without a limit in its window takes every real, up to the largest.
    const std::string largest = "1.7976931348623157E+308";
    const std::vector<Case> cases = {
        {{"video", "--length", "abc"},
         "brevolt-calc video: --length accepts the movie length in minutes, above 0, up to " +
             largest + ", not 'abc'"},
        {{"video", "--length", "0"},
         "brevolt-calc video: --length accepts the movie length in minutes, above 0, up to " +
             largest + ", not '0'"},
        {{"video", "--audio", "-128"},
         "brevolt-calc video: --audio accepts the audio bitrate in kbps, from 0 to " + largest +
             ", not '-128'"},
        {{"video", "--discs", "inf"},
         "brevolt-calc video: --discs accepts the number of discs, from 0 to " + largest +
             ", not 'inf'"},
        {{"video", "--length", "1,5"},
         "brevolt-calc video: --length accepts the movie length in minutes, above 0, up to " +
             largest + ", not '1,5'"},
        {{"video", "--speed", "3"},
         "brevolt-calc video: unknown option '--speed'; the options are --length --discs "
         "--capacity --audio --extra --interleave --bps --help --value --json"},
        {{"video", "--"},
         "brevolt-calc video: '--' names no option; the options are --length --discs --capacity "
         "--audio --extra --interleave --bps --help --value --json"},
        {{"audio", "--=5"},
         "brevolt-calc audio: '--=5' names no option; the options are --length --video-size "
         "--target --interleave --bps --help --value --json"},
        {{"video", "--length", "\x1b[31m"},
         "brevolt-calc video: --length accepts the movie length in minutes, above 0, up to " +
             largest + ", not '\\x1b[31m'"},
        {{"video", "--\x1b]0;title\x07"},
         "brevolt-calc video: unknown option '--\\x1b]0;title\\x07'; the options are --length "
         "--discs --capacity --audio --extra --interleave --bps --help --value --json"},
        {{"video",
          "\xc2\x9b"
          "2J"},
         "brevolt-calc video: unexpected argument '\\u009b2J'; options start with --"},
        {{"hdspace", "--audio", "1\n2"},
         "brevolt-calc hdspace: --audio accepts wav44 (WAV 44.1 kHz), wav48 (WAV 48 kHz) or the "
         "bitrate in kbps of other audio, from 0 to " +
             largest + ", not '1\\x0a2'"},
        {{"split", "--segments", "2\x7f\\"},
         "brevolt-calc split: --segments accepts 2 or 3, not '2\\x7f\\\\'"},
        {{"video", "--length",
          "\x9b"
          "2J\xc3"},
         "brevolt-calc video: --length accepts the movie length in minutes, above 0, up to " +
             largest + ", not '\\x9b2J\\xc3'"},
        {{"convert", "--unit", "\u00b5B"},
         "brevolt-calc convert: --unit accepts GB, MB, KB or B, the unit of --size, not '\u00b5B'"},
        {{"video", "--length"}, "brevolt-calc video: --length needs MIN"},
        {{"video", "--length", "90", "--length", "100"},
         "brevolt-calc video: --length is given twice"},
        {{"video", "120"}, "brevolt-calc video: unexpected argument '120'; options start with --"},
        {{"audio", "--interleave", "ms:10"},
         "brevolt-calc audio: --interleave accepts off, ms:N for every N milliseconds (40 to "
         "400000), or pal:N, ntsc-film:N or ntsc:N for every N frames (1 to 10000), not 'ms:10'"},
        {{"audio", "--interleave", "secam:1"},
         "brevolt-calc audio: --interleave accepts off, ms:N for every N milliseconds (40 to "
         "400000), or pal:N, ntsc-film:N or ntsc:N for every N frames (1 to 10000), not "
         "'secam:1'"},
        {{"hdspace", "--audio", "mp3"},
         "brevolt-calc hdspace: --audio accepts wav44 (WAV 44.1 kHz), wav48 (WAV 48 kHz) or the "
         "bitrate in kbps of other audio, from 0 to " +
             largest + ", not 'mp3'"},
        {{"hdspace", "--video-size", "1", "--video-bitrate", "2"},
         "brevolt-calc hdspace: --video-bitrate and --video-size exclude each other; give one"},
        {{"split", "--frames", "1.5"},
         "brevolt-calc split: --frames accepts the frame count of the AVI, a whole number from 1 "
         "to 99999999, not '1.5'"},
        {{"split", "--segments", "4"}, "brevolt-calc split: --segments accepts 2 or 3, not '4'"},
        {{"split", "--second", "10"},
         "brevolt-calc split: --second is the size of segment 2 of three; give --segments 3"},
        {{"convert", "--time", "1:100:00"},
         "brevolt-calc convert: --time accepts a length as hours:minutes:seconds, whole hours "
         "from 0 to 999, whole minutes from 0 to 99 and seconds from 0 to 99.999, not '1:100:00'"},
        {{"convert", "--size", "2e20", "--unit", "B"},
         "brevolt-calc convert: --size accepts a size from 0 to 1E+20 bytes (93132257462 GB, "
         "95367431640625 MB, 9.765625E+16 KB), not '2e20'"},
        {{"convert", "--minutes", "5", "--to", "GB"},
         "brevolt-calc convert: --to accepts the one field --value prints: GB, MB, KB or B of the "
         "size given; time, minutes or frames of the length given, not 'GB'"},
        {{"convert", "--json", "--value"},
         "brevolt-calc convert: --value and --json exclude each other; give one"},
        {{"audio", "--bps", "--json", "--value"},
         "brevolt-calc audio: --value, --bps and --json exclude each other; give one"},
        {{"video", "--bps=1"}, "brevolt-calc video: --bps takes no value"},
        {{"hdspace", "--bps"},
         "brevolt-calc hdspace: unknown option '--bps'; the options are --length --video-bitrate "
         "--video-size --audio --help --value --json"},
        {{"teleport"},
         "brevolt-calc: unknown command 'teleport'; the commands are video, audio, hdspace, split, "
         "convert, fit and probe"},
        {{"\x1b[2J"},
         "brevolt-calc: unknown command '\\x1b[2J'; the commands are video, audio, hdspace, "
         "split, convert, fit and probe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Printed run = Calc(c.args);
        EXPECT_EQ(run.status, cli::Refusal);
        EXPECT_EQ(run.out, "");
        // Equality with one line break at the end also proves that the message stays on one line,
        // even when the argument contains a line break.
        EXPECT_EQ(run.err, std::string(c.message) + "\n");
    }
}

TEST(CalcCommand, PrintsTheWorkingWithTheRegionalSeparatorsAndHelpForEachCommand) {
    // 650 MB are 665600 KB, here grouped with a point, and × 8 / 6000 s they give 887,47 kbps
    // before the audio is taken off. The 759 at the end is what remains for the video.
    const Printed sheet = Calc({"video"}, test::DecimalComma);
    EXPECT_EQ(sheet.status, cli::Shown);
    EXPECT_NE(sheet.out.find("Discs: 1 × 650 MB"), std::string::npos);
    EXPECT_NE(sheet.out.find("665.600 KB\n"), std::string::npos);
    EXPECT_NE(sheet.out.find("887,47 kbps\n"), std::string::npos);
    EXPECT_NE(sheet.out.find("\nShown as 759\n"), std::string::npos);

    // Without --value an empty result still prints its working on standard output; the status
    // alone marks that nothing is shown.
    const Printed empty = Calc({"video", "--extra", "600"});
    EXPECT_EQ(empty.status, cli::NothingShown);
    EXPECT_NE(empty.out.find("Shown as nothing. The audio (93.8 MB) and the extra material (600 "
                             "MB) need 693.8 MB, more than the 650 MB of the discs.\n"),
              std::string::npos);

    for (const char* command : {"video", "audio", "hdspace", "split", "convert"}) {
        SCOPED_TRACE(command);
        const Printed help = Calc({command, "--help"});
        EXPECT_EQ(help.status, cli::Shown);
        // The usage line must be the very start of the help, hence position 0.
        EXPECT_EQ(help.out.find(std::string("Usage: brevolt-calc ") + command), 0u);
        EXPECT_NE(help.out.find("--value"), std::string::npos);
    }
    // No arguments at all count as refused input and not as a request for help.
    EXPECT_EQ(Calc({}).status, cli::Refusal);
}

TEST(CalcCommand, AnswersTheVersionAndHelpInEachFormAndNamesTheExitStatuses) {
    // Both texts are taken from the command itself, so the rows below prove only that the other
    // spellings give the same text; parts of the content are checked separately.
    const std::string usage = Calc({"--help"}).out;
    const std::string videoHelp = Calc({"video", "--help"}).out;
    struct Row {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // BREVOLT_VERSION must be a string literal, since it is joined to its neighbours at compile
    // time. -h wins over options given before it, but --version and a leading -h take no further
    // word, and help takes at most one command, which must exist.
    const std::vector<Row> rows = {
        {{"--version"}, cli::Shown, "brevolt-calc " BREVOLT_VERSION "\n"},
        {{"-h"}, cli::Shown, usage},
        {{"help"}, cli::Shown, usage},
        {{"help", "video"}, cli::Shown, videoHelp},
        {{"video", "-h"}, cli::Shown, videoHelp},
        {{"video", "--length", "90", "-h"}, cli::Shown, videoHelp},
        {{"--version", "video"}, cli::Refusal, ""},
        {{"-h", "video"}, cli::Refusal, ""},
        {{"help", "teleport"}, cli::Refusal, ""},
        {{"help", "video", "audio"}, cli::Refusal, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args[0] + (r.args.size() > 1 ? " " + r.args[1] : ""));
        const Printed run = Calc(r.args);
        EXPECT_EQ(run.status, r.status);
        EXPECT_EQ(run.out, r.out);
        // Ties the two together in both directions: an accepted run writes no error text and a
        // refused one must write some.
        EXPECT_EQ(run.err.empty(), r.status == cli::Shown);
    }
    const std::string statuses =
        "\nExit status: 0 when a result is shown, 1 when none is (the working says why), 2 when "
        "the "
        "input is refused.\n";
    // The statuses must close the text, so anything added to the help belongs above them.
    EXPECT_TRUE(usage.ends_with(statuses));
    for (const char* command : {"video", "audio", "hdspace", "split", "convert"}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(Calc({command, "--help"}).out.ends_with(statuses));
    }
}

}  // namespace
}  // namespace brevolt
