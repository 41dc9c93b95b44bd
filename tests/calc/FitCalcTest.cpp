// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "User.h"
#include "UsingCatalogue.h"
#include "calc/Calculators.h"
#include "calc/fit/FitBudget.h"
#include "calc/fit/FitCalc.h"
#include "numtext/NumberText.h"
#include "settings/FitSettings.h"
#include "settings/Settings.h"
#include "ui/WindowRegistry.h"

namespace brevolt {
namespace {

// The fit window on its default record, without a toolkit.
class Fit : public testing::Test {
  protected:
    // Registration hands the calculators this fixture's own settings and record. A test can
    // therefore set up `fitSettings` before opening a window and read it afterwards to see what
    // the window stored.
    Fit() { RegisterCalculators(windows, settings, fitSettings, separators); }

    // Shows the window first, because the lookup result is dereferenced without a check. The
    // reference is good only until that window is unloaded.
    FitCalc& Open() {
        windows.Show<FitCalc>();
        return *windows.Find<FitCalc>();
    }
    // The bitrate the window must show for the input: the computation's, rounded down.
    std::string Expected(const FitInput& input) const {
        // The expected text is worked out afresh by the computation, so these tests check the
        // window's wiring and not the formula. A refused input fails the check on the next line
        // but does not stop the function. Only the first source is read.
        const FitSteps steps = FitWorking(input);
        EXPECT_EQ(steps.refusal, FitRefusal::None);
        return NumberText(std::floor(steps.sources.at(0).kbps), separators);
    }
    // Types into the three boxes in order, then clicks the parts box without changing it. The
    // click takes the user out of the seconds box, so the checks that follow see a length that has
    // been entered and left.
    void TypeLength(FitCalc& calc, const char* h, const char* m, const char* s) {
        user.Retype(calc.Time1, h);
        user.Retype(calc.Time2, m);
        user.Retype(calc.Time3, s);
        user.Click(calc.Parts);
    }

    // Members are built in the order they are declared: the registry needs the host, and the user
    // needs the registry. Keep that order when adding fields.
    test::FakeHost host;
    WindowRegistry windows{host};
    Settings settings = DefaultSettings();
    FitSettings fitSettings;
    Separators separators;
    test::User user{windows};
};

// One video of the window's defaults but for its length and target.
FitInput DefaultInput(std::int64_t target, double seconds) {
    // Bitrate and picture come from the record's own defaults, so a changed default moves the
    // window and the expectation together. Margin, parts and container stay at what `FitInput`
    // gives them, which must agree with the record for the results to match.
    const FitSettings defaults;
    FitInput input;
    input.targetBytes = target;
    FitSource source;
    source.seconds = seconds;
    source.audio = {AudioTrack{.codec = AudioCodec::Aac, .kbps = defaults.audio[0].kbps}};
    source.picture = {defaults.width, defaults.height, defaults.fps};
    input.sources = {source};
    return input;
}

// One window serves all the cases, so each also shows that a new target and length fully replace
// the previous ones.
TEST_F(Fit, ATypedTargetAndLengthShowTheBitrateThatFitsThem) {
    struct Case {
        const char* target;  // typed over the target list, or a preset picked from it
        const char* h;
        const char* m;
        const char* s;
        std::int64_t bytes;
        double seconds;
    };
    // MB counts in 1,000,000 and MiB in 1024 × 1024, so 700 MiB is 734,003,200 bytes. The lengths
    // are the three boxes added up: 1:30:30 is 3600 + 1800 + 30 = 5430 s. The last case checks
    // that a fraction of a second is kept.
    const std::vector<Case> cases = {
        {"700MB", "0", "45", "0", 700'000'000, 2700},
        {"700 MiB", "1", "30", "30", 700LL * 1024 * 1024, 5430},
        {"DVD-5 (DVD-R)", "2", "0", "0", 2'298'496LL * 2048, 7200},
        {"Discord free upload (2024)", "0", "0", "45.5", 10'000'000, 45.5},
    };
    FitCalc& calc = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        user.Click(calc.TargetPreset);
        user.TypeOver(c.target);
        TypeLength(calc, c.h, c.m, c.s);
        EXPECT_TRUE(calc.Result.Visible);
        EXPECT_FALSE(calc.Refusal.Visible);
        EXPECT_EQ(calc.Result.Text, Expected(DefaultInput(c.bytes, c.seconds)));
        // The bitrate and the bits per pixel must both open a working with the same title.
        EXPECT_EQ(calc.Result.Working().title, calc.Bpp.Working().title);
        EXPECT_FALSE(calc.Bpp.Text.empty());
    }
}

// Typing a size turns the target list to its custom entry by itself. Picking a unit then keeps the
// number and changes what it means: 650 is 681,574,400 bytes in MiB but 650,000,000 in MB. The
// record keeps the number as typed together with its unit, not the bytes.
TEST_F(Fit, ASizeTypedBesideTheListCountsInItsUnit) {
    FitCalc& calc = Open();
    TypeLength(calc, "1", "0", "0");
    user.Retype(calc.Size, "650");
    EXPECT_EQ(calc.TargetPreset.Text, "Custom size");
    user.Pick(calc.Unit, "MiB");
    EXPECT_EQ(calc.Result.Text, Expected(DefaultInput(650LL * 1024 * 1024, 3600)));
    user.Pick(calc.Unit, "MB");
    EXPECT_EQ(calc.Result.Text, Expected(DefaultInput(650'000'000, 3600)));
    EXPECT_EQ(fitSettings.target, "custom");
    EXPECT_EQ(fitSettings.size, 650);
    EXPECT_EQ(fitSettings.unit, "MB");
    EXPECT_EQ(fitSettings.seconds, 3600);
}

TEST_F(Fit, WhatCannotFitOrIsNoInputSaysWhyInPlaceOfTheBitrate) {
    struct Case {
        const char* name;
        std::function<void(FitCalc&)> act;
        const char* starts;  // the reason's first words
    };
    // Each case steers to a different check or input error. The megabyte case lowers the track to
    // 8 kbit/s, which is 60,000 bytes a minute, so that the audio leaves room and the refusal is
    // about bits per pixel instead. The last case is 999 × 3600 = 3,596,400 s, past the limit of
    // 1,000,000 s.
    const std::vector<Case> cases = {
        {"audio alone fills an e-mail",
         [&](FitCalc& c) {
             user.Pick(c.TargetPreset, "E-mail attachment (25 MB sent)");
             TypeLength(c, "5", "0", "0");
         },
         "The audio, subtitles and container overhead need"},
        {"a minute of HD in a megabyte",
         [&](FitCalc& c) {
             user.Click(c.TargetPreset);
             user.TypeOver("1MB");
             user.Click(c.Track1Codec);
             user.Retype(c.Track1Kbps, "8");
             TypeLength(c, "0", "1", "0");
         },
         "The video would get 0.0023 bits per pixel"},
        {"an emptied size",
         [&](FitCalc& c) {
             user.Click(c.Size);
             user.Clear();
         },
         "The target size is empty."},
        {"a target that is no size",
         [&](FitCalc& c) {
             user.Click(c.TargetPreset);
             user.TypeOver("lots");
         },
         "The target is neither"},
        {"no length", [&](FitCalc& c) { TypeLength(c, "0", "0", "0"); },
         "A video's length must be above 0 s and at most 1,000,000 s."},
        {"a length beyond the longest", [&](FitCalc& c) { TypeLength(c, "999", "0", "0"); },
         "A video's length must be above 0 s and at most 1,000,000 s."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window writes its entries to the record, so the record is reset before the window
        // opens and reads it. Without this a case would start from the last one's target and
        // length. The object is assigned in place because the window works on this very one.
        fitSettings = FitSettings{};
        windows.Show<FitCalc>();
        FitCalc& calc = *windows.Find<FitCalc>();
        c.act(calc);
        EXPECT_FALSE(calc.Result.Visible);
        EXPECT_TRUE(calc.Refusal.Visible);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(calc.Refusal.Text.rfind(c.starts, 0), 0u) << calc.Refusal.Text;
        // Hiding the result is not enough: its text, the correction and the commands must be empty
        // too, so that no figure from an earlier valid input remains.
        EXPECT_EQ(calc.Result.Text, "");
        EXPECT_EQ(calc.Corrected.Text, "");
        EXPECT_EQ(calc.Commands.Text, "");
        const WorkingSheet sheet = calc.Refusal.Working();
        EXPECT_EQ(sheet.reason, calc.Refusal.Text);
        EXPECT_EQ(sheet.shownAs, "");
        // Unloading makes the next case open a window filled from the reset record instead of
        // reusing this one with its typed text.
        windows.Unload(calc);
    }
}

// The first encode's size is read in MB of 1,000,000 bytes, so 4600 means 4,600,000,000. The steps
// are worked out once from the 5400 s plan, as only the reported size changes between the two
// tries. An emptied size must also clear the correction.
TEST_F(Fit, TheFirstEncodesSizeGivesTheSecondTry) {
    FitCalc& calc = Open();
    TypeLength(calc, "1", "30", "0");
    const FitSteps steps = FitWorking(DefaultInput(2'298'496LL * 2048, 5400));
    for (const char* mb : {"4600", "4000"}) {
        SCOPED_TRACE(mb);
        user.Retype(calc.FirstSize, mb);
        const double bytes = std::stod(mb) * 1'000'000;
        EXPECT_EQ(calc.Corrected.Text,
                  NumberText(std::floor(CorrectedKbps(steps, static_cast<std::int64_t>(bytes))),
                             separators));
    }
    user.Click(calc.FirstSize);
    user.Clear();
    EXPECT_EQ(calc.Corrected.Text, "");
}

TEST_F(Fit, TracksComeAndGoAndCountOnlyWhileShown) {
    FitCalc& calc = Open();
    TypeLength(calc, "1", "0", "0");
    const std::string oneTrack = calc.Result.Text;
    user.Click(calc.AddTrackButton);
    EXPECT_TRUE(calc.Track2Codec.Visible);
    user.Pick(calc.Track2Codec, "ac3");
    user.Retype(calc.Track2Kbps, "448");
    FitInput two = DefaultInput(2'298'496LL * 2048, 3600);
    two.sources[0].audio.push_back({.codec = AudioCodec::Ac3, .kbps = 448});
    EXPECT_EQ(calc.Result.Text, Expected(two));
    EXPECT_EQ(fitSettings.audioRows, 2);
    EXPECT_EQ(fitSettings.audio[1].codec, "ac3");
    user.Click(calc.RemoveTrackButton);
    EXPECT_FALSE(calc.Track2Codec.Visible);
    EXPECT_EQ(calc.Result.Text, oneTrack);
    user.Click(calc.RemoveTrackButton);
    EXPECT_FALSE(calc.RemoveTrackButton.Enabled);
    FitInput none = DefaultInput(2'298'496LL * 2048, 3600);
    none.sources[0].audio.clear();
    EXPECT_EQ(calc.Result.Text, Expected(none));
}

TEST_F(Fit, TheCommandsAreTheFamilysTwoPassesAndCopyToTheClipboard) {
    FitCalc& calc = Open();
    TypeLength(calc, "1", "0", "0");
    const FitSteps steps = FitWorking(DefaultInput(2'298'496LL * 2048, 3600));
    const std::string bits = std::to_string(steps.sources[0].videoBitsPerSecond);
    EXPECT_NE(calc.Commands.Text.find("libx264"), std::string::npos) << calc.Commands.Text;
    EXPECT_NE(calc.Commands.Text.find(bits), std::string::npos) << calc.Commands.Text;
    user.Click(calc.CopyCommandsButton);
    ASSERT_EQ(host.copied.size(), 1u);
    EXPECT_EQ(host.copied[0], calc.Commands.Text);
    user.Pick(calc.OutputContainer, "WebM");
    user.Pick(calc.Family, "VP9");
    user.Pick(calc.Track1Codec, "opus");
    EXPECT_NE(calc.Commands.Text.find("libvpx-vp9"), std::string::npos) << calc.Commands.Text;
    EXPECT_NE(calc.Commands.Text.find(".webm"), std::string::npos) << calc.Commands.Text;
}

TEST_F(Fit, AMediaFileFillsTheLengthTracksStreamsAndPicture) {
    FitCalc& calc = Open();
    MediaFacts file;
    // 5025.5 s splits into 1 h (3600), 23 min (1380) and 45.5 s, and the seconds box shows two
    // decimals. The first track gives only its bytes and the second only its bitrate, so the
    // window has to derive the missing figure in both directions.
    file.duration = 5025.5;
    file.video = VideoFacts{.codec = "h264", .width = 1280, .height = 536, .frameRate = 23.976};
    file.audio = {
        AudioFacts{.codec = "aac", .channels = 2, .sampleRate = 48000, .bytes = 80'000'000},
        AudioFacts{.codec = "ac3", .channels = 6, .sampleRate = 48000, .bitrate = 448'000}};
    file.subtitles = {SubtitleFacts{"subrip", 40'000}, SubtitleFacts{"ass", 2'000}};
    file.attachmentBytes = 300'000;
    const std::vector<std::string> notes = user.OpenMediaFile(calc, file);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(calc.Time1.Text, "1");
    EXPECT_EQ(calc.Time2.Text, "23");
    EXPECT_EQ(calc.Time3.Text, "45.50");
    EXPECT_EQ(calc.PictureWidth.Text, "1280");
    EXPECT_EQ(calc.PictureHeight.Text, "536");
    EXPECT_EQ(calc.Fps.Text, "23.976");
    EXPECT_EQ(calc.Subtitles.Text, "42000");
    EXPECT_EQ(calc.Attachments.Text, "300000");
    EXPECT_TRUE(calc.Track2Codec.Visible);
    EXPECT_FALSE(calc.Track3Codec.Visible);
    EXPECT_EQ(calc.Track1Codec.Text, "copy");
    EXPECT_EQ(calc.Track2Codec.Text, "copy");
    EXPECT_EQ(calc.Track2Kbps.Text, "448");

    FitInput input = DefaultInput(2'298'496LL * 2048, 5025.5);
    FitSource& source = input.sources[0];
    source.picture = {1280, 536, 23.976};
    // The two subtitle streams make 42,000 bytes, and the 300,000 of attachments join them in one
    // input figure.
    source.subtitleBytes = 342'000;
    // Track 1: 80,000,000 × 8 ÷ 5025.5 s rounds to 127,351 bits/s, or 127.351 kbit/s. Track 2: 448
    // kbit/s is 56,000 bytes/s, which over 5025.5 s makes 281,428,000 bytes. Both go in as Aac
    // with their copied bytes, the ac3 track included.
    source.audio = {
        AudioTrack{.codec = AudioCodec::Aac,
                   .kbps = std::round(80'000'000 * 8 / 5025.5) / 1000,
                   .copiedBytes = 80'000'000},
        AudioTrack{.codec = AudioCodec::Aac,
                   .kbps = 448,
                   .copiedBytes = static_cast<std::int64_t>(448.0 * 1000 / 8 * 5025.5)},
    };
    EXPECT_EQ(calc.Result.Text, Expected(input));
    EXPECT_NE(calc.Commands.Text.find("-c:a:0 copy"), std::string::npos) << calc.Commands.Text;

    // A file without video or length leaves those fields and says so.
    const std::vector<std::string> sound = user.OpenMediaFile(calc, MediaFacts{.size = 9});
    EXPECT_EQ(sound.size(), 2u);
    EXPECT_EQ(calc.PictureWidth.Text, "1280");
    EXPECT_EQ(calc.Time2.Text, "23");
}

// A field of the window and the largest value the command takes for it.
struct Limited {
    const char* name;
    // A pointer to a member, so that one table can be applied to whichever window a test has open.
    TextBox FitCalc::*field;
    double limit;
};

const std::vector<Limited>& LimitedFields() {
    static const std::vector<Limited> fields = {
        {"parts", &FitCalc::Parts, MaxFitParts},
        {"margin", &FitCalc::Margin, MaxMarginPercent},
        {"track bitrate", &FitCalc::Track1Kbps, MaxAudioKbps},
        {"width", &FitCalc::PictureWidth, MaxPictureSide},
        {"height", &FitCalc::PictureHeight, MaxPictureSide},
        {"frame rate", &FitCalc::Fps, MaxFitFps},
        {"subtitles", &FitCalc::Subtitles, static_cast<double>(MaxTargetBytes)},
        {"attachments", &FitCalc::Attachments, static_cast<double>(MaxTargetBytes)},
    };
    return fields;
}

// Goes through an integer because `std::to_string` on a double would add six decimals. Any
// fraction is dropped.
std::string Whole(double n) { return std::to_string(static_cast<long long>(n)); }

TEST_F(Fit, EachFieldTakesWhatTheCommandTakesAndNoMore) {
    FitCalc& calc = Open();
    for (const Limited& f : LimitedFields()) {
        SCOPED_TRACE(f.name);
        TextBox& field = calc.*f.field;
        user.Retype(field, Whole(f.limit));
        // As the window writes numbers: fifteen digits at most.
        EXPECT_EQ(field.Text, NumberText(f.limit, separators));
        // Appends a digit, so a limit of 50 would be tried as 501. The field may keep any other
        // number as long as it stays within the limit.
        const std::string above = Whole(f.limit) + "1";
        user.Retype(field, above);
        EXPECT_NE(field.Text, above);
        EXPECT_LE(std::stod(field.Text), f.limit);
    }
}

TEST_F(Fit, ARecordBeyondTheLimitsOpensWithinThemAndItsDefaultsAreTheCommands) {
    // `DefaultInput` leaves margin and parts to the computation's defaults, so the record has to
    // start with the same ones.
    EXPECT_EQ(fitSettings.margin, DefaultMarginPercent);
    EXPECT_EQ(fitSettings.parts, FitInput{}.parts);
    fitSettings.parts = 5000;
    fitSettings.margin = 90;
    fitSettings.audio[0].kbps = 1e6;
    fitSettings.width = fitSettings.height = 100'000;
    fitSettings.fps = 5000;
    fitSettings.subtitleBytes = fitSettings.attachmentBytes = 1e18;
    FitCalc& calc = Open();
    for (const Limited& f : LimitedFields()) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ((calc.*f.field).Text, NumberText(f.limit, separators));
    }
}

// The record stores short keys and the window shows names, so "bd25" appears as BD-25. 3725.25 s
// is 1 h, 2 min and 5.25 s, with only the seconds padded to two digits. Words it does not know
// fall back to the defaults, and the window must still show a result.
TEST_F(Fit, TheRecordFillsTheWindowAndUnknownWordsShowTheDefaults) {
    fitSettings.target = "bd25";
    fitSettings.unit = "GiB";
    fitSettings.container = "mp4";
    fitSettings.codec = "h265";
    fitSettings.seconds = 3725.25;
    fitSettings.audioRows = 3;
    fitSettings.audio[2] = {"opus", 96};
    FitCalc& calc = Open();
    EXPECT_EQ(calc.TargetPreset.Text, "BD-25");
    EXPECT_EQ(calc.Unit.Text, "GiB");
    EXPECT_EQ(calc.OutputContainer.Text, "MP4");
    EXPECT_EQ(calc.Family.Text, "H.265");
    EXPECT_EQ(calc.Time1.Text + ":" + calc.Time2.Text + ":" + calc.Time3.Text, "1:2:05.25");
    EXPECT_TRUE(calc.Track3Codec.Visible);
    EXPECT_FALSE(calc.Track4Codec.Visible);
    EXPECT_EQ(calc.Track3Codec.Text, "opus");
    // The second half needs a window that reads the new record on opening.
    windows.Unload(calc);

    fitSettings = FitSettings{.target = "floppy", .unit = "parsec", .container = "ogg"};
    fitSettings.codec = "theora";
    fitSettings.audio[0].codec = "flac";
    FitCalc& again = Open();
    EXPECT_EQ(again.TargetPreset.Text, "DVD-5 (DVD-R)");
    EXPECT_EQ(again.Unit.Text, "GB");
    EXPECT_EQ(again.OutputContainer.Text, "Matroska");
    EXPECT_EQ(again.Family.Text, "H.264");
    EXPECT_EQ(again.Track1Codec.Text, "aac");
    EXPECT_TRUE(again.Result.Visible);
}

// The lists' words are the user's language's: the window knows an item by its place in the list,
// and keeps the command's word for it.
TEST_F(Fit, ASizeOfTheUsersOwnIsTheTargetListsLastItemInEveryLanguage) {
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        const test::UsingCatalogue catalogue(language);
        FitCalc& calc = Open();
        const std::string custom = calc.TargetPreset.Items.back();
        EXPECT_NE(custom, "Custom size");
        user.Pick(calc.TargetPreset, custom);
        user.Retype(calc.Size, "700");
        user.Pick(calc.Unit, "MiB");
        EXPECT_TRUE(calc.Result.Visible) << calc.Refusal.Text;
        EXPECT_EQ(fitSettings.target, "custom");
        EXPECT_EQ(fitSettings.size, 700);
        windows.Unload(calc);
    }
}

}  // namespace
}  // namespace brevolt
