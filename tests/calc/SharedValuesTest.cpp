// SPDX-License-Identifier: GPL-3.0-or-later
// The limits, frame rates, quality bands and defaults that the windows share with brevolt-calc,
// each by its value as a window shows it; tests/cli/SharedValuesTest.cpp pins the same values in
// the command.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CalcSession.h"
#include "QualityBands.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/quick/QuickC.h"
#include "numtext/NumberText.h"

namespace brevolt {
namespace {

// The text a field shows after a person types into it.
struct Typed {
    const char* field;
    // Opens the row's window in the session it is given and returns the live box, so the rows can
    // be built before any session exists.
    std::function<TextBox&(test::CalcSession&)> open;
    const char* typed;
    const char* shown;
};

TEST(SharedValuesInTheWindows, AFieldBringsATypedValueWithinItsLimit) {
    // The explicit return type matters: without it the lambda would return a copy of the box, and
    // typing would not reach the window.
    const auto bytes = [](test::CalcSession& s) -> TextBox& { return s.Open<QuickC>().B; };
    const auto minutes = [](test::CalcSession& s) -> TextBox& { return s.Open<QuickC>().Min; };
    const auto frames = [](test::CalcSession& s) -> TextBox& { return s.Open<QuickC>().Frames; };
    const auto split = [](test::CalcSession& s) -> TextBox& { return s.Open<AVISplit>().Frames; };
    const auto interval = [](test::CalcSession& s) -> TextBox& { return s.Open<AVISplit>().KeyFs; };
    // A value at its limit stays as typed, while one above it comes out a tenth as large, as if
    // its last digit had not counted. Minutes keep the fraction, 10001 becoming 1000.1; the frame
    // and keyframe boxes drop it, 3000001 becoming 300000 and 101 becoming 10.
    const std::vector<Typed> rows = {
        {"bytes at their limit", bytes, "100000000000000000000", "100000000000000000000"},
        {"bytes above it", bytes, "200000000000000000000", "2E+19"},
        {"minutes at their limit", minutes, "10000", "10000"},
        {"minutes above it", minutes, "10001", "1000.1"},
        {"frames at their limit", frames, "3000000", "3000000"},
        {"frames above it", frames, "3000001", "300000"},
        {"split frames at their limit", split, "99999999", "99999999"},
        {"split frames above it", split, "100000000", "10000000"},
        {"keyframe interval at its limit", interval, "100", "100"},
        {"keyframe interval above it", interval, "101", "10"},
    };
    for (const Typed& r : rows) {
        SCOPED_TRACE(r.field);
        // A fresh session for each row, so that no value typed for one row can affect the next.
        test::CalcSession session;
        TextBox& field = r.open(session);
        session.user.Retype(field, r.typed);
        EXPECT_EQ(field.Text, r.shown);
    }
}

TEST(SharedValuesInTheWindows, OKBringsAnInterleaveBoxWithinItsRange) {
    struct Row {
        const char* box;
        // A pointer to member lets one loop drive either box, although the dialog does not exist
        // until the session has opened it.
        TextBox Advanced::*field;
        const char* typed;
        const char* validated;
    };
    // Here a value out of range moves to the nearest end, 39 to 40 and 400001 to 400000, unlike
    // the boxes that lose a digit while typing. Each end is tested on both sides, so a bound that
    // is off by one fails.
    const std::vector<Row> rows = {
        {"time below its range", &Advanced::Itime, "39", "40"},
        {"time at its least", &Advanced::Itime, "40", "40"},
        {"time at its most", &Advanced::Itime, "400000", "400000"},
        {"time above its range", &Advanced::Itime, "400001", "400000"},
        {"frames below their range", &Advanced::Iframe2, "0", "1"},
        {"frames at their least", &Advanced::Iframe2, "1", "1"},
        {"frames at their most", &Advanced::Iframe2, "10000", "10000"},
        {"frames above their range", &Advanced::Iframe2, "10001", "10000"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box);
        test::CalcSession session;
        // The dialog is reached through the button of the bitrate window, as a person reaches it,
        // and has to be open before Find can return it.
        session.user.Click(session.Open<BitrateCalc>().AdvancedButton);
        Advanced& dialog = *session.windows.Find<Advanced>();
        session.user.Retype(dialog.*r.field, r.typed);
        session.user.Click(dialog.OkButton);
        // The box is read after the dialog is opened again, so the check is on the value that OK
        // left behind.
        EXPECT_EQ((session.Open<Advanced>().*r.field).Text, r.validated);
    }
}

TEST(SharedValuesInTheWindows, EachVideoSystemHasItsCaptionsAndFrameRate) {
    struct Row {
        // Serves both as the stored setting and as the index of the matching option.
        std::int16_t system;
        const char* caption;
        const char* framesCaption;
        const char* framesOf100Minutes;
    };
    // 100 minutes are 6,000 seconds, so the frames are 6,000 times the rate: 150000 at 25, 143856
    // at 23.976 and 179820 at 29.97.
    const std::vector<Row> rows = {
        {0, "PAL", "PAL 25 fps", "150000"},
        {1, "NTSC 23.976", "NTSC 23.976 fps", "143856"},
        {2, "NTSC 29.97", "NTSC 29.97 fps", "179820"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        test::CalcSession session;
        // Set before the first window opens, because the windows are expected to take the system
        // from the settings as they open.
        session.settings.VideoSystem = r.system;
        const AVISplit& split = session.Open<AVISplit>();
        EXPECT_EQ(split.System[r.system].Text, r.caption);
        EXPECT_EQ(split.System.Selected(), r.system);
        EXPECT_EQ(split.Frames.Text, r.framesOf100Minutes);
        EXPECT_EQ(session.Open<QuickC>().System[r.system].Text, r.caption);
        // The three frame options follow two others and keep the order of the video systems, hence
        // the offset of 2: PAL is option 2 and NTSC 29.97 is option 4.
        EXPECT_EQ(session.Open<Advanced>().InterlOpt[r.system + 2].Text, r.framesCaption);
    }
}

TEST(SharedValuesInTheWindows, TheVideoQualityWordsRateTheBitrateByBand) {
    // Rates on the edges of the bands show a limit that has moved, which rates from the middle of
    // a band would miss.
    for (auto [bitrate, words] : test::BandEdges(test::VideoQualityBands)) {
        SCOPED_TRACE(bitrate);
        test::CalcSession session;
        BitrateCalc& calc = session.Open<BitrateCalc>();
        // One 60 MB disc holds 8192 kbps for a minute; the audio takes the rest.
        session.user.Retype(calc.MLength, "1");
        session.user.Retype(calc.Capacity, "60");
        // The video rate is the remainder, so it is set through the audio: for 1000 kbps of video,
        // 7192 is typed here.
        session.user.Retype(calc.Audio, NumberText(8192 - bitrate, Separators{}));
        EXPECT_EQ(calc.Qual.Text, words);
    }
}

TEST(SharedValuesInTheWindows, TheSuggestedAudioBitrateRatesTheBitrateByBand) {
    for (auto [bitrate, words] : test::BandEdges(test::SuggestedAudioBands)) {
        SCOPED_TRACE(bitrate);
        test::CalcSession session;
        AudioCalc& calc = session.Open<AudioCalc>();
        // Over one minute, each kbps takes 15/2048 MB of the 650 MB target.
        session.user.Retype(calc.MLength, "1");
        // The target stays at its default. For 128 kbps the audio takes 0.9375 MB, so 649.0625 is
        // typed as the size of the video.
        session.user.Retype(calc.Source, NumberText(650 - bitrate * 15 / 2048, Separators{}));
        EXPECT_EQ(calc.Qual.Text, words);
    }
}

TEST(SharedValuesInTheWindows, EachWindowOpensOnTheDefaults) {
    struct Row {
        const char* field;
        std::function<std::string(test::CalcSession&)> shown;
        const char* text;
    };
    using S = test::CalcSession;
    // Gives the caption of the chosen option, so a row pins what a person reads and not an index.
    // One option must be selected, since the index is used unchecked.
    const auto selected = [](const OptionArray& options) {
        return options[options.Selected()].Text;
    };
    // Some defaults depend on each other: the 150000 frames of the split window are 100 minutes at
    // the 25 fps of PAL, so changing the default system changes that row too.
    const std::vector<Row> rows = {
        {"video length", [](S& s) { return s.Open<BitrateCalc>().MLength.Text; }, "100"},
        {"video discs", [](S& s) { return s.Open<BitrateCalc>().CDs.Text; }, "1"},
        {"video capacity", [](S& s) { return s.Open<BitrateCalc>().Capacity.Text; }, "650"},
        {"video audio", [](S& s) { return s.Open<BitrateCalc>().Audio.Text; }, "128"},
        {"video extra", [](S& s) { return s.Open<BitrateCalc>().Extra.Text; }, "0"},
        {"video interleaving", [](S& s) { return s.Open<BitrateCalc>().Interl.Text; }, "OFF"},
        {"audio length", [](S& s) { return s.Open<AudioCalc>().MLength.Text; }, "100"},
        {"audio video size", [](S& s) { return s.Open<AudioCalc>().Source.Text; }, "550"},
        {"audio target", [](S& s) { return s.Open<AudioCalc>().Target.Text; }, "650"},
        {"disk space length", [](S& s) { return s.Open<HDCalc>().MLength.Text; }, "100"},
        {"disk space bitrate", [](S& s) { return s.Open<HDCalc>().Video1.Text; }, "910"},
        {"disk space audio", [&](S& s) { return selected(s.Open<HDCalc>().Audio); }, "WAV 44.1kHz"},
        {"split AVI size", [](S& s) { return s.Open<AVISplit>().AVIsize.Text; }, "1300"},
        {"split frames", [](S& s) { return s.Open<AVISplit>().Frames.Text; }, "150000"},
        {"split segments", [&](S& s) { return selected(s.Open<AVISplit>().Segs); }, "2"},
        {"split first size", [](S& s) { return s.Open<AVISplit>().Size1.Text; }, "650"},
        {"split keyframes", [](S& s) { return s.Open<AVISplit>().KeyFs.Text; }, "10"},
        {"split system", [&](S& s) { return selected(s.Open<AVISplit>().System); }, "PAL"},
        {"quick size", [](S& s) { return s.Open<QuickC>().MB.Text; }, "1024"},
        {"quick length", [](S& s) { return s.Open<QuickC>().Min.Text; }, "100"},
        {"quick system", [&](S& s) { return selected(s.Open<QuickC>().System); }, "PAL"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        // Each default is read in a session where nothing has been typed or opened before.
        test::CalcSession session;
        EXPECT_EQ(r.shown(session), r.text);
    }
}

}  // namespace
}  // namespace brevolt
