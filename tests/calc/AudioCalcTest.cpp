// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcSession.h"

namespace brevolt {
namespace {

// Drives the audio bitrate window through a simulated user and checks the texts shown and the
// settings stored. Each test gets its own fixture, so it starts from the default settings. Typing
// and clicking run the window's handlers, and Expect then compares the bitrate and the suggestion
// beside it. The defaults give (650 - 550) MB * 8192 / 6000 s = 136.53, shown as 137.
class Audio : public testing::Test {
  protected:
    void Expect(const char* result, const char* suggestion) {
        EXPECT_EQ(calc.Result.Text, result);
        EXPECT_EQ(calc.Qual.Text, suggestion);
    }

    // Must stay first: user and calc are initialized from it.
    test::CalcSession session;
    test::User& user = session.user;
    AudioCalc& calc = session.Open<AudioCalc>();
};

TEST_F(Audio, LoadShowsTheDefaults) {
    Expect("137", "128kbps (Good)");
    EXPECT_EQ(calc.Interl.Text, "OFF");
    EXPECT_EQ(calc.Source.Text, "550");
    EXPECT_EQ(calc.Target.Text, "650");
}

TEST_F(Audio, TheSuggestionUsesTheUnroundedResult) {
    struct Case {
        const char* source;
        const char* length;
        const char* result;
        const char* suggestion;
    };
    // 150 MB over 64 minutes is exactly 320. 10 MB over 43 minutes is 31.75, which is shown as 32
    // but rated by the unrounded value. 0.01 MB rounds to 0, which is shown as nothing yet rated,
    // while a source above the target gives neither text.
    const std::vector<Case> cases = {
        {"500", "64", "320", "320kbps (Maximum)"},
        {"640", "43", "32", "Inadequate Space"},
        {"649.99", "100", "", "Inadequate Space"},
        {"700", "100", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        user.Retype(calc.MLength, c.length);
        user.Retype(calc.Source, c.source);
        Expect(c.result, c.suggestion);
    }
}

TEST_F(Audio, TypedSizesAreCleanedAndStored) {
    user.Retype(calc.Source, "abc");
    EXPECT_EQ(calc.Source.Text, "0");
    EXPECT_EQ(session.settings.VideoOnlySize, 0);
    Expect("887", "320kbps (Maximum)");

    user.Retype(calc.Target, "300");
    user.Type("-", 0);
    EXPECT_EQ(calc.Target.Text, "300");
    EXPECT_EQ(session.settings.TargetSize, 300);
}

TEST_F(Audio, AnEmptiedTargetKeepsItsSettingUntilAnotherBoxFillsIt) {
    user.Click(calc.Target);
    user.DeleteAll();
    Expect("", "");
    EXPECT_EQ(session.settings.TargetSize, 650);
    user.Click(calc.Source);
    user.Type("0");
    EXPECT_EQ(calc.Target.Text, "1");
}

TEST_F(Audio, AZeroLengthEmptiesTheResultUntilTheFocusLeaves) {
    user.Retype(calc.MLength, "0");
    Expect("", "");
    EXPECT_EQ(session.settings.MovieLength, 0);
    user.Click(calc.Source);
    EXPECT_EQ(calc.MLength.Text, "1");
    EXPECT_EQ(session.settings.MovieLength, 1);

    user.Click(calc.MLength);
    user.Clear();
    user.Click(calc.Target);
    EXPECT_EQ(calc.MLength.Text, "1");
}

TEST_F(Audio, TypingIntoResultIsUndoneAtOnce) {
    user.Click(calc.Result);
    user.Type("99");
    EXPECT_EQ(calc.Result.Text, "137");
}

TEST_F(Audio, ResultWithAnEmptyBoxOrNoLengthNeverFails) {
    user.Click(calc.Target);
    user.Clear();
    user.Click(calc.Result);
    EXPECT_EQ(calc.Result.Text, "");
    user.Retype(calc.Target, "650");
    // Written directly instead of typed, so the click on Result meets a zero length.
    calc.MLength.Text = "0";
    user.Click(calc.Result);
    EXPECT_EQ(calc.Result.Text, "");
}

}  // namespace
}  // namespace brevolt
