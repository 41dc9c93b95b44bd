// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CalcSession.h"

namespace brevolt {
namespace {

// Googletest builds a new fixture for each test, so no typed text or stored setting carries over
// from one test to another. Within a test the settings outlive the window, which is why a test can
// change them before a load and read them after a click.
class HD : public testing::Test {
  protected:
    HDCalc& Open() { return session.Open<HDCalc>(); }
    // A bool for each box, so a call checks the disabled boxes as well as the enabled ones. At
    // most one of the two video boxes takes input, whichever the chosen video option needs.
    static void ExpectEnabled(const HDCalc& calc, bool video1, bool video2, bool mp2) {
        EXPECT_EQ(calc.Video1.Enabled, video1);
        EXPECT_EQ(calc.Video2.Enabled, video2);
        EXPECT_EQ(calc.MP2.Enabled, mp2);
    }

    test::CalcSession session;
    test::User& user = session.user;
};

// The numbers hang together: 100 minutes at 910 kbps are 6,000 × 910 / 8 / 1,024 = 666.50390625 MB
// of video, and 172.265625 KB/s of audio add 1,009.37 MB. The sum, 1,675.87, is shown rounded to
// 1676.
TEST_F(HD, LoadShowsTheDefaults) {
    HDCalc& calc = Open();
    EXPECT_EQ(calc.Result.Text, "1676");
    EXPECT_EQ(calc.VideoSizeMB, 666.50390625);
    EXPECT_EQ(calc.AudioRateKB, 172.265625);
    EXPECT_EQ(calc.MLength.Text, "100");
    EXPECT_EQ(calc.Video1.Text, "910");
    EXPECT_EQ(calc.Video2.Text, "550");
    EXPECT_EQ(calc.MP2.Text, "224");
    EXPECT_EQ(calc.MP2.Items.size(), 16u);
    EXPECT_EQ(calc.MP2.Items.back(), "640");
    EXPECT_EQ(calc.Video.Selected(), 0);
    EXPECT_EQ(calc.Audio.Selected(), 0);
    ExpectEnabled(calc, true, false, false);
}

TEST_F(HD, TheOptionsChooseTheRatesAndTheBoxesTheyEnable) {
    struct Case {
        int video, audio;
        const char* result;
    };
    // Video 0 works from the bitrate and 1 takes the 550 MB size as given; audio 2 takes its rate
    // from the list. For {1, 2}, 224 kbps is 28 KB/s, or 164.06 MB over 100 minutes, and 550 more
    // make 714.
    const std::vector<Case> cases = {
        {1, 1, "1649"}, {1, 2, "714"},  {1, 0, "1559"},
        {0, 2, "831"},  {0, 1, "1765"}, {0, 0, "1676"},
    };
    HDCalc& calc = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.video) + " " + std::to_string(c.audio));
        // Both options are clicked in each round because the window stays open and keeps the
        // choice of the round before.
        user.Click(calc.Video[c.video]);
        user.Click(calc.Audio[c.audio]);
        EXPECT_EQ(calc.Result.Text, c.result);
        ExpectEnabled(calc, c.video == 0, c.video == 1, c.audio == 2);
        EXPECT_EQ(session.settings.HDVideoMode, c.video);
        EXPECT_EQ(session.settings.HDAudioMode, c.audio);
    }
}

TEST_F(HD, LoadSelectsTheStoredOptionsOrTheFirst) {
    struct Case {
        const char* name;
        double videoMode;
        std::int16_t audioMode;
        double length;
        int video, audio;
        const char* result;
        const char* shownLength;
        double storedLength;
    };
    // A stored video mode is a real number, rounded before it is matched to an option: 0.5 goes to
    // the even 0, while 1.5 goes to 2, which no option has, so the first one is taken. Lengths
    // differ in treatment: 0 is replaced by 1 minute, giving 16.76 MB, shown as 17, but -5 is kept
    // and leaves the result blank.
    const std::vector<Case> cases = {
        {"defaults", 0, 0, 100, 0, 0, "1676", "100", 100},
        {"a video mode of 0.4 rounds to the bitrate", 0.4, 0, 100, 0, 0, "1676", "100", 100},
        {"halves round to even", 0.5, 0, 100, 0, 0, "1676", "100", 100},
        {"by size", 1, 0, 100, 1, 0, "1559", "100", 100},
        {"1.5 rounds to 2, no option", 1.5, 0, 100, 0, 0, "1676", "100", 100},
        {"a negative video mode", -3, 0, 100, 0, 0, "1676", "100", 100},
        {"a video mode beyond any integer", 1e300, 0, 100, 0, 0, "1676", "100", 100},
        {"other audio", 0, 2, 100, 0, 2, "831", "100", 100},
        {"an audio mode beyond the options", 0, 5, 100, 0, 0, "1676", "100", 100},
        {"a negative audio mode", 0, -1, 100, 0, 0, "1676", "100", 100},
        {"no length becomes one minute", 0, 0, 0, 0, 0, "17", "1", 1},
        {"a negative length shows no result", 1, 0, -5, 1, 0, "", "-5", -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings must be in place before the window opens, since the load is what reads and
        // corrects them.
        session.settings.HDVideoMode = c.videoMode;
        session.settings.HDAudioMode = c.audioMode;
        session.settings.MovieLength = c.length;
        HDCalc& calc = Open();
        EXPECT_EQ(calc.Video.Selected(), c.video);
        EXPECT_EQ(calc.Audio.Selected(), c.audio);
        // Loading also writes the corrected choice back: a stored 1.5 or 1e300 is 0 afterwards.
        EXPECT_EQ(session.settings.HDVideoMode, c.video);
        EXPECT_EQ(session.settings.HDAudioMode, c.audio);
        ExpectEnabled(calc, c.video == 0, c.video == 1, c.audio == 2);
        EXPECT_EQ(calc.Result.Text, c.result);
        EXPECT_EQ(calc.MLength.Text, c.shownLength);
        EXPECT_EQ(session.settings.MovieLength, c.storedLength);
        // Without this the next round would not go through a load with its own settings.
        session.windows.Unload(calc);
    }
}

TEST_F(HD, AZeroLengthHidesTheSizeOnlyWhileTheLengthIsTyped) {
    HDCalc& calc = Open();
    user.Click(calc.Video[1]);
    user.Retype(calc.MLength, "0");
    EXPECT_EQ(calc.Result.Text, "");
    EXPECT_EQ(session.settings.MovieLength, 0);
    // Leaving the length box computes again. No minutes means no audio, so the given 550 MB is the
    // whole total; the 0 itself is not replaced, unlike an emptied box.
    user.Click(calc.Video2);
    EXPECT_EQ(calc.Result.Text, "550");
    user.PressOtherKey();
    EXPECT_EQ(calc.Result.Text, "550");

    // By bitrate, zero minutes give no video either, and a total of 0 is shown as blank.
    user.Click(calc.Video[0]);
    EXPECT_EQ(calc.Result.Text, "");
}

TEST_F(HD, AnEmptiedSizeIsOneMegabyteOnceTheFocusLeaves) {
    HDCalc& calc = Open();
    user.Click(calc.Video[1]);
    user.Click(calc.Video2);
    user.Clear();
    // The box is emptied one key at a time, so 550 passes through 55 and 5. Each of these is
    // stored, but the empty text is not, which leaves 5 as the last value: 1,009.37 + 5 is shown
    // as 1014.
    EXPECT_EQ(session.settings.VideoOnlySize, 5);
    // The total of the last size the box held stays on screen.
    EXPECT_EQ(calc.Result.Text, "1014");
    user.Click(calc.MLength);
    EXPECT_EQ(calc.Video2.Text, "1");
    EXPECT_EQ(calc.VideoSizeMB, 1);
    EXPECT_EQ(calc.Result.Text, "1010");
    // The 1 put into the box counts in the total but is not stored; the setting keeps the last
    // size typed.
    EXPECT_EQ(session.settings.VideoOnlySize, 5);

    user.Click(calc.Video2);
    // Here the text goes in one step, with no shorter sizes on the way, and the focus leaves
    // through the option that disables the box. The fallback to 1 has to work on that path too.
    user.DeleteAll();
    user.Click(calc.Video[0]);
    EXPECT_EQ(calc.Video2.Text, "1");
    EXPECT_EQ(session.settings.VideoOnlySize, 5);
}

TEST_F(HD, AnEmptiedLengthIsOneMinuteOnceTheFocusLeaves) {
    HDCalc& calc = Open();
    user.Click(calc.MLength);
    user.DeleteAll();
    EXPECT_EQ(calc.Result.Text, "");
    // An empty length blanks the result at once but leaves the stored 100 alone. Only when the
    // focus leaves is 1 written, and unlike the fallback for the size it is stored as well.
    EXPECT_EQ(session.settings.MovieLength, 100);
    user.Click(calc.Video1);
    EXPECT_EQ(calc.MLength.Text, "1");
    EXPECT_EQ(session.settings.MovieLength, 1);
    EXPECT_EQ(calc.Result.Text, "17");
}

TEST_F(HD, TheOtherAudioFollowsItsListAndItsTyping) {
    HDCalc& calc = Open();
    user.Click(calc.Audio[2]);
    // 320 kbps is 40 KB/s, so 100 minutes take 234.375 MB; with the 666.50 MB of video that is
    // 900.88, shown as 901.
    user.Pick(calc.MP2, "320");
    EXPECT_EQ(session.settings.HDOtherAudio, 320);
    EXPECT_EQ(calc.Result.Text, "901");
    user.Clear();
    // Deleting 320 key by key leaves 3 as the last number stored. Its 2.2 MB of audio give 669,
    // and the fallback to 1 kbps below gives 667 without touching the setting.
    EXPECT_EQ(session.settings.HDOtherAudio, 3);
    EXPECT_EQ(calc.Result.Text, "669");
    user.Click(calc.Video1);
    EXPECT_EQ(calc.MP2.Text, "1");
    EXPECT_EQ(calc.Result.Text, "667");
    EXPECT_EQ(session.settings.HDOtherAudio, 3);
}

TEST_F(HD, AMinusTypedBeforeTheLengthIsDropped) {
    HDCalc& calc = Open();
    user.Retype(calc.MLength, "5");
    // The second argument puts the caret in front of the 5, where a minus would otherwise make the
    // length -5.
    user.Type("-", 0);
    EXPECT_EQ(calc.MLength.Text, "5");
    EXPECT_EQ(session.settings.MovieLength, 5);
    EXPECT_EQ(calc.Result.Text, "84");
}

TEST_F(HD, PastedTextIsReadAsItsLeadingNumber) {
    HDCalc& calc = Open();
    user.Click(calc.MLength);
    user.Clear();
    // A paste brings in text that was not filtered key by key; the unit after the number must not
    // spoil the 90 minutes, which come to 1,508.29 MB.
    user.Paste("90 min");
    user.Click(calc.Video1);
    EXPECT_EQ(session.settings.MovieLength, 90);
    EXPECT_EQ(calc.Result.Text, "1508");
}

TEST_F(HD, TheSizeIsSharedWithTheAudioCalculator) {
    HDCalc& calc = Open();
    user.Click(calc.Video[1]);
    user.Retype(calc.Video2, "600");
    // Both windows fill their size box from the same stored setting when they load, so this one is
    // closed first and opened anew at the end.
    session.windows.Unload(calc);
    EXPECT_EQ(session.Open<AudioCalc>().Source.Text, "600");
    EXPECT_EQ(Open().Video2.Text, "600");
}

TEST_F(HD, HugeInputsNeverShowInfinityOrNaN) {
    constexpr double Largest = std::numeric_limits<double>::max();
    struct Case {
        TextBox HDCalc::*box;
        int video;
        std::size_t digits;  // of nines; beyond 309 the text is above the largest real
        double total;        // 0: below the largest real
    };
    // The order matters, as each round inherits the boxes of the one before. The second multiplies
    // a huge bitrate by the 301-digit length still in place, and the last adds a huge size to
    // audio that already runs for the largest length.
    const std::vector<Case> cases = {
        {&HDCalc::MLength, 0, 301, 0},
        {&HDCalc::Video1, 0, 400, Largest},
        {&HDCalc::MLength, 0, 400, Largest},
        {&HDCalc::Video2, 1, 400, Largest},
    };
    HDCalc& calc = Open();
    // Too long to empty key by key: the whole text is selected and deleted.
    const auto retype = [this](Control& field, const std::string& text) {
        user.Click(field);
        user.DeleteAll();
        user.Type(text);
    };
    user.Click(calc.Audio[2]);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.digits) + " digits in " + (calc.*c.box).Name);
        user.Click(calc.Video[c.video]);
        retype(calc.*c.box, std::string(c.digits, '9'));
        for (double value : {calc.AudioRateKB, calc.VideoSizeMB, calc.TotalSizeMB})
            EXPECT_TRUE(std::isfinite(value)) << value;
        if (c.total != 0) {
            EXPECT_EQ(calc.TotalSizeMB, c.total);
        }
        EXPECT_FALSE(calc.Result.Text.empty());
        // Digits alone rule out an exponent, a sign and words such as "inf" or "nan".
        EXPECT_EQ(calc.Result.Text.find_first_not_of("0123456789"), std::string::npos);
    }
    retype(calc.MP2, std::string(400, '9'));
    EXPECT_EQ(calc.AudioRateKB, Largest / 8);
    EXPECT_EQ(calc.TotalSizeMB, Largest);
    // The largest real is about 1.8 × 10^308, which takes 309 digits when written in full.
    EXPECT_EQ(calc.Result.Text.size(), 309u);
    for (double stored : {session.settings.MovieLength, session.settings.HDVideoBitrate,
                          session.settings.VideoOnlySize, session.settings.HDOtherAudio})
        EXPECT_EQ(stored, Largest);
}

// The same typing under the reference separators and under a decimal comma.
class HDRegional : public testing::TestWithParam<int> {
  protected:
    static Separators Regional(int german) {
        return german ? Separators{",", "."} : Separators{".", ","};
    }
    // Members are built in the order they are declared, so the session must stay above the window
    // it opens.
    test::CalcSession session{Regional(GetParam())};
    HDCalc& calc = session.Open<HDCalc>();
};

TEST_P(HDRegional, TypedTextIsCleanedStoredAndComputed) {
    struct Case {
        const char* name;
        TextBox HDCalc::*box;
        int video;
        const char* typed[2];
        const char* kept[2];
        double Settings::*field;
        double stored;
        const char* result;
    };
    // Each pair holds the text for the reference separators, then for the decimal comma. The
    // grouping separator is dropped: "98,5" becomes 985 minutes in the first setting, as "98.5"
    // does in the second, and both give 16507.
    const std::vector<Case> cases = {
        {"a letter after the bitrate",
         &HDCalc::Video1,
         0,
         {"12x", "12x"},
         {"12", "12"},
         &Settings::HDVideoBitrate,
         12,
         "1018"},
        {"a length with a fraction",
         &HDCalc::MLength,
         0,
         {"98.5", "98,5"},
         {"98.5", "98,5"},
         &Settings::MovieLength,
         98.5,
         "1651"},
        {"the other separator is no decimal",
         &HDCalc::MLength,
         0,
         {"98,5", "98.5"},
         {"985", "985"},
         &Settings::MovieLength,
         985,
         "16507"},
        {"a size with a fraction",
         &HDCalc::Video2,
         1,
         {"0.5", "0,5"},
         {"0.5", "0,5"},
         &Settings::VideoOnlySize,
         0.5,
         "1010"},
        {"a grouped size",
         &HDCalc::Video2,
         1,
         {"2,000", "2.000"},
         {"2000", "2000"},
         &Settings::VideoOnlySize,
         2000,
         "3009"},
    };
    const int german = GetParam();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session.user.Click(calc.Video[c.video]);
        TextBox& box = calc.*c.box;
        session.user.Retype(box, c.typed[german]);
        EXPECT_EQ(box.Text, c.kept[german]);
        EXPECT_EQ(session.settings.*c.field, c.stored);
        EXPECT_EQ(calc.Result.Text, c.result);
        // The window is shared by all the cases, so the default goes back in. Left at 12 kbps, the
        // bitrate would change the total of the next length.
        session.user.Retype(box, c.box == &HDCalc::MLength ? "100" : c.video ? "550" : "910");
    }
}

// Googletest accepts only letters, digits and underscores in these names, so the separators
// themselves cannot be used.
std::string SeparatorsName(const testing::TestParamInfo<int>& german) {
    return german.param ? "DecimalComma" : "Reference";
}

INSTANTIATE_TEST_SUITE_P(Separators, HDRegional, testing::Values(0, 1), SeparatorsName);

}  // namespace
}  // namespace brevolt
