// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "CalcSession.h"

namespace brevolt {
namespace {

// Drives the video bitrate window through a simulated user, then compares the result, the quality
// words, the time boxes and the settings. Fixture tests start on the default settings, while the
// paste, time and regional tests build their own sessions to vary the input or the separators. The
// length and the time boxes follow one another, and some corrections wait until the focus moves
// on, so the order of clicks matters. By default 650 MB * 8192 / 6000 s - 128 = 759.47, shown as
// 759.
class Video : public testing::Test {
  protected:
    void Expect(const char* result, const char* quality) {
        EXPECT_EQ(calc.Result.Text, result);
        EXPECT_EQ(calc.Qual.Text, quality);
    }
    void ExpectTime(const char* hours, const char* minutes, const char* seconds) {
        EXPECT_EQ(calc.Time1.Text, hours);
        EXPECT_EQ(calc.Time2.Text, minutes);
        EXPECT_EQ(calc.Time3.Text, seconds);
    }

    test::CalcSession session;
    test::User& user = session.user;
    BitrateCalc& calc = session.Open<BitrateCalc>();
};

TEST_F(Video, LoadShowsTheDefaults) {
    Expect("759", "Medium-Poor");
    EXPECT_EQ(calc.Interl.Text, "OFF");
    ExpectTime("1", "40", "00.00");
    EXPECT_EQ(calc.MLength.Text, "100");
}

// Two discs give 1300 * 8192 / 6000 - 128 = 1646.93, shown as 1647. One disc of 700 MB gives
// 827.73, and without audio the full 955.73.
TEST_F(Video, APickFromAListIsStoredAndComputedAtOnce) {
    user.Pick(calc.CDs, "2");
    Expect("1647", "Excellent");
    EXPECT_EQ(session.settings.CDCount, 2);
    user.Pick(calc.CDs, "1");
    user.Pick(calc.Capacity, "700");
    Expect("828", "Medium-Poor");
    EXPECT_EQ(session.settings.CDCapacity, 700);
    user.Pick(calc.Audio, "0");
    Expect("956", "Average-Good");
    EXPECT_EQ(session.settings.AudioBitrate, 0);
}

TEST_F(Video, TheGuardsCleanWhatIsTyped) {
    user.Click(calc.Audio);
    user.Type("a");
    // The letter is dropped and the 128 stays. In an emptied box a letter leaves nothing behind,
    // which becomes 0.
    EXPECT_EQ(calc.Audio.Text, "128");
    Expect("759", "Medium-Poor");
    user.Clear();
    user.Type("x");
    EXPECT_EQ(calc.Audio.Text, "0");
    EXPECT_EQ(session.settings.AudioBitrate, 0);
    Expect("887", "Medium-Poor");

    user.Click(calc.Extra);
    user.Clear();
    user.Type("5");
    user.Type("-", 0);
    EXPECT_EQ(calc.Extra.Text, "5");
    EXPECT_EQ(session.settings.ExtraSpace, 5);
}

// 3:40:00 is 13200 seconds, so 650 * 8192 / 13200 - 128 = 275.39. Clicking Result must leave the
// number and its words in step.
TEST_F(Video, TheQualityWordsRateTheResultBesideThemWhicheverHandlerComputedIt) {
    user.Click(calc.Time1);
    user.Clear();
    user.Type("3");
    Expect("275", "Very Poor");
    user.Click(calc.Result);
    Expect("275", "Very Poor");
}

// An empty disc count or capacity leaves no result, while empty audio or extra space counts as 0.
// Moving to another box writes the missing value: 1 for the first two, 0 for extra space.
TEST_F(Video, EmptiedFieldsAndTheirRefills) {
    user.Click(calc.CDs);
    user.Clear();
    Expect("", "");
    user.Click(calc.Capacity);
    EXPECT_EQ(calc.CDs.Text, "1");
    Expect("759", "Medium-Poor");

    user.Clear();
    Expect("", "");
    user.Click(calc.Extra);
    EXPECT_EQ(calc.Capacity.Text, "1");
    // One MB carries 1.37 kbps here, less than the 128 of the audio, so nothing is left to show.
    EXPECT_EQ(calc.Result.Text, "");

    user.Click(calc.Capacity);
    user.Clear();
    user.Type("650");
    user.Click(calc.Audio);
    user.Clear();
    Expect("887", "Medium-Poor");
    user.Type("128");
    user.Click(calc.Extra);
    user.Clear();
    Expect("759", "Medium-Poor");
    user.Click(calc.Audio);
    EXPECT_EQ(calc.Extra.Text, "0");
}

TEST_F(Video, AZeroLengthEmptiesTheResultAndBecomesOneMinute) {
    user.Click(calc.MLength);
    user.Clear();
    user.Type("0");
    Expect("", "");
    EXPECT_EQ(calc.MLength.Text, "1");
    ExpectTime("0", "1", "00.00");
    // The box already reads 1, but the setting keeps the typed 0 until the focus leaves.
    EXPECT_EQ(session.settings.MovieLength, 0);
    user.Click(calc.Extra);
    EXPECT_EQ(session.settings.MovieLength, 1);
}

TEST_F(Video, ListPicksAndCountsAreStored) {
    user.Pick(calc.Capacity, "700");
    EXPECT_EQ(session.settings.CDCapacity, 700);
    Expect("828", "Medium-Poor");

    user.Pick(calc.Capacity, "650");
    user.Click(calc.CDs);
    user.Clear();
    user.Type("2.5");
    // The stored count is whole, but the result uses the typed 2.5: 1625 * 8192 / 6000 - 128 =
    // 2090.67. Likewise 40000 is stored as 32767 below, yet computed as typed.
    EXPECT_EQ(session.settings.CDCount, 2);
    Expect("2091", "Excellent");

    user.Clear();
    user.Type("40000");
    EXPECT_EQ(session.settings.CDCount, 32767);
    EXPECT_EQ(calc.Result.Text, "35498539");
}

TEST_F(Video, TypingIntoResultIsUndone) {
    user.Click(calc.Result);
    user.Type("5");
    Expect("759", "Medium-Poor");
}

// A paste is read at once, as the same text typed key by key is.
TEST(VideoPaste, PastedTextIsReadAsTheSameTextTyped) {
    struct Case {
        // A pointer to member names the box before a window exists; each run applies it to its own
        // window.
        TextBox BitrateCalc::*field;
        const char* text;
        const char* shown;
        const char* result;
    };
    const std::vector<Case> cases = {
        {&BitrateCalc::Extra, "many", "0", "759"},
        {&BitrateCalc::Extra, "50 MB", "50", "691"},
        {&BitrateCalc::MLength, "90 min", "90", "858"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> shown;
        for (bool pasted : {true, false}) {
            test::CalcSession session;
            BitrateCalc& calc = session.Open<BitrateCalc>();
            SCOPED_TRACE((calc.*c.field).Name + " " + c.text + (pasted ? " pasted" : " typed"));
            session.user.Click(calc.*c.field);
            session.user.DeleteAll();
            if (pasted)
                session.user.Paste(c.text);
            else
                session.user.Type(c.text);
            EXPECT_EQ((calc.*c.field).Text, c.shown);
            EXPECT_EQ(calc.Result.Text, c.result);
            for (const Control* control : calc.Controls()) shown.push_back(control->Text);
        }
        // The texts of both runs lie in one list, the pasted run first. Both windows have the same
        // controls, so the middle separates the two.
        const auto half = shown.begin() + static_cast<std::ptrdiff_t>(shown.size() / 2);
        EXPECT_EQ(std::vector<std::string>(shown.begin(), half),
                  std::vector<std::string>(half, shown.end()));
    }
}

// No text of the window shows an infinity or a NaN.
void ExpectNoInfinityShown(const Form& form) {
    for (const Control* control : form.Controls()) {
        std::string text = control->Text;
        // The cast to unsigned char is required: std::tolower is undefined for a negative char.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(text.find("inf"), std::string::npos) << control->Name << ": " << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << control->Name << ": " << text;
    }
}

// 1e308 hours are 6e309 minutes, beyond the largest double, so a plain product would be infinite.
TEST(VideoTime, APastedHugeTimeLeavesTheLengthFinite) {
    for (TextBox BitrateCalc::*box :
         {&BitrateCalc::Time1, &BitrateCalc::Time2, &BitrateCalc::Time3}) {
        for (const char* pasted : {"1e308", "-1e308"}) {
            test::CalcSession session;
            BitrateCalc& calc = session.Open<BitrateCalc>();
            SCOPED_TRACE((calc.*box).Name + " " + pasted);
            session.user.Click(calc.*box);
            session.user.Paste(pasted);
            session.user.Click(calc.Extra);
            EXPECT_TRUE(std::isfinite(session.settings.MovieLength));
            ExpectNoInfinityShown(calc);
        }
    }
}

TEST_F(Video, SecondsTypedFollowTheLengthAtOnce) {
    user.Click(calc.Time3);
    user.Clear();
    user.Type("10");
    EXPECT_EQ(calc.MLength.Text, "100.167");
    // The box rounds to three decimals, while the setting keeps the full fraction.
    EXPECT_NEAR(session.settings.MovieLength, 100 + 10.0 / 60, 1e-12);
    EXPECT_EQ(calc.Result.Text, "758");
}

TEST_F(Video, SecondsWithAFractionCanBeTypedLeftToRight) {
    user.Click(calc.Time3);
    user.Clear();
    user.Type("5.5");
    // Padding to 05.50 waits for the focus to leave; done earlier, it would disturb the digits
    // still to come.
    EXPECT_EQ(calc.Time3.Text, "5.5");
    EXPECT_NEAR(session.settings.MovieLength, 100 + 5.5 / 60, 1e-12);
    user.Click(calc.Extra);
    EXPECT_EQ(calc.Time3.Text, "05.50");
}

TEST_F(Video, MinutesAboveSixtyCarryWhenTheFocusLeaves) {
    user.Click(calc.Time2);
    user.Clear();
    user.Type("75");
    // 1 hour and 75 minutes are 135 at once, but the carry to 2:15 waits until the focus leaves.
    EXPECT_EQ(calc.MLength.Text, "135");
    EXPECT_EQ(calc.Time3.Text, "0");
    user.Click(calc.Extra);
    ExpectTime("2", "15", "0");
}

TEST_F(Video, AllTimeBoxesZeroBecomeOneMinute) {
    for (TextBox* box : {&calc.Time1, &calc.Time2, &calc.Time3}) {
        user.Click(*box);
        user.Clear();
        user.Type("0");
    }
    user.Click(calc.Extra);
    EXPECT_EQ(calc.MLength.Text, "1");
    EXPECT_EQ(calc.Time2.Text, "1");
    EXPECT_EQ(session.settings.MovieLength, 1);
}

TEST_F(Video, AReopenedWindowStartsFromTheSettings) {
    user.Click(calc.MLength);
    user.Clear();
    user.Type("90.5");
    // Closing drops the window, so the new one can take the length only from the settings: 90.5
    // minutes are 1:30:30.
    session.windows.Unload(calc);
    BitrateCalc& reopened = session.Open<BitrateCalc>();
    EXPECT_EQ(reopened.MLength.Text, "90.5");
    EXPECT_EQ(reopened.Time1.Text, "1");
    EXPECT_EQ(reopened.Time2.Text, "30");
    EXPECT_EQ(reopened.Time3.Text, "30.00");
}

TEST(VideoRegional, ADecimalCommaKeepsTypedFractions) {
    test::CalcSession session(Separators{",", "."});
    BitrateCalc& calc = session.Open<BitrateCalc>();
    session.user.Click(calc.Time3);
    session.user.Clear();
    session.user.Type("5,5");
    EXPECT_EQ(calc.Time3.Text, "5,5");
    // 5.5 seconds are 0.0917 minutes, rounded to three decimals and shown with the user's comma.
    EXPECT_EQ(calc.MLength.Text, "100,092");
}

}  // namespace
}  // namespace brevolt
