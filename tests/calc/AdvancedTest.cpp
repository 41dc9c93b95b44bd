// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcSession.h"

namespace brevolt {
namespace {

// Drives the interleaving dialog through the calculators that open it and checks what reaches the
// settings and the owner's boxes. A click on an option takes effect at once on the mode and the
// overhead, and a frame option also on the video system. The boxes are validated and stored only
// by OK, which then refreshes the owner if it is still open. The fixture's session holds the
// windows and the settings, so values stored by one step are seen by the next within a test.
class AdvancedDialog : public testing::Test {
  protected:
    // The dialog has to be opened by a click, because that is what records its owner: 1 for
    // BitrateCalc and 2 for AudioCalc. The button must open it, since the result of Find is
    // dereferenced.
    Advanced& OpenFrom(Button& button) {
        session.user.Click(button);
        return *session.windows.Find<Advanced>();
    }
    Advanced& OpenFromVideo() { return OpenFrom(session.Open<BitrateCalc>().AdvancedButton); }
    // The order follows the options from 1 on: option 1 enables the first entry, option 2 the
    // second.
    std::vector<bool> BoxesEnabled(const Advanced& dialog) {
        return {dialog.Itime.Enabled, dialog.Iframe1.Enabled, dialog.Iframe2.Enabled,
                dialog.Iframe3.Enabled};
    }
    test::CalcSession session;
    Settings& settings = session.settings;
};

// Text that is no number falls to the lower bound, and fractions are cut, 123.9 to 123. Negative
// values differ by box: a time of -100 becomes the minimum 40, but -3.5 frames become 4, as
// rounding down to -4 and dropping the sign would give.
TEST_F(AdvancedDialog, OKClampsEveryBoxToAWholeNumberInItsRange) {
    struct Case {
        TextBox Advanced::*box;
        const char* typed;
        const char* validated;
    };
    const std::vector<Case> cases = {
        {&Advanced::Itime, "abc", "40"},        {&Advanced::Itime, "-100", "40"},
        {&Advanced::Itime, "500000", "400000"}, {&Advanced::Itime, "123.9", "123"},
        {&Advanced::Iframe1, "0", "1"},         {&Advanced::Iframe3, "25000", "10000"},
        {&Advanced::Iframe2, "-3.5", "4"},      {&Advanced::Iframe2, "-0.5", "1"},
        {&Advanced::Iframe1, "7x", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Advanced& dialog = OpenFromVideo();
        (dialog.*c.box).Text = c.typed;
        session.user.Click(dialog.OkButton);
        EXPECT_EQ(session.windows.Find<Advanced>(), nullptr);
        // OK has closed the dialog, so the validated text is read from a second opening, which
        // shows what was stored.
        session.windows.Show<Advanced>();
        EXPECT_EQ((session.windows.Find<Advanced>()->*c.box).Text, c.validated);
        session.windows.Unload(*session.windows.Find<Advanced>());
    }
}

TEST_F(AdvancedDialog, OKWithTimeStoresTheValidatedBoxAndItsRate) {
    Advanced& dialog = OpenFromVideo();
    session.user.Click(dialog.InterlOpt[1]);
    dialog.Itime.Text = "abc";
    session.user.Click(dialog.OkButton);
    EXPECT_EQ(settings.InterlTime, 40);
    // The overhead is inversely proportional to the time: 400 gives 0.05859375, and the 40 that
    // replaces "abc" gives ten times that. The click computed with the old box, so OK has to
    // compute again.
    EXPECT_EQ(settings.InterlOverhead, 0.5859375);
    EXPECT_EQ(settings.InterlMode, 1);
}

TEST_F(AdvancedDialog, OKRefreshesTheOwnersResultInterleavingAndTheWordsThatRateIt) {
    BitrateCalc& video = session.Open<BitrateCalc>();
    // A marker text that no rating produces, so the later check proves that OK wrote the box anew.
    video.Qual.Text = "earlier words";
    Advanced& dialog = OpenFrom(video.AdvancedButton);
    session.user.Click(dialog.InterlOpt[1]);
    session.user.Click(dialog.OkButton);
    EXPECT_EQ(settings.InterlOverhead, 0.05859375);
    EXPECT_EQ(video.Result.Text, "759");
    EXPECT_EQ(video.Interl.Text, "ON");
    EXPECT_EQ(video.Qual.Text, "Medium-Poor");
    EXPECT_EQ(settings.AdvancedOwner, 1);
}

TEST_F(AdvancedDialog, OKWithoutInterleavingTurnsTheOwnerOffAndStillStoresTheBoxes) {
    settings.InterlOverhead = 0.05859375;
    AudioCalc& audio = session.Open<AudioCalc>();
    EXPECT_EQ(audio.Interl.Text, "ON");
    Advanced& dialog = OpenFrom(audio.AdvancedButton);
    EXPECT_EQ(settings.AdvancedOwner, 2);
    session.user.Click(dialog.InterlOpt[0]);
    dialog.Iframe3.Text = "5";
    audio.Qual.Text = "earlier words";
    session.user.Click(dialog.OkButton);
    EXPECT_EQ(settings.InterlOverhead, 0);
    // The box is stored although the chosen option does not use it.
    EXPECT_EQ(settings.InterlFramesNtsc, 5);
    EXPECT_EQ(audio.Interl.Text, "OFF");
    EXPECT_EQ(audio.Result.Text, "137");
    EXPECT_EQ(audio.Qual.Text, "128kbps (Good)");
}

// The frame options are numbered 2 plus the video system. A stored mode 3 with system 0 therefore
// opens on option 2, and the corrected mode is stored.
TEST_F(AdvancedDialog, OpeningDerivesTheFrameModeFromTheVideoSystem) {
    settings.InterlMode = 3;
    settings.VideoSystem = 0;
    Advanced& dialog = OpenFromVideo();
    EXPECT_EQ(dialog.InterlOpt.Selected(), 2);
    EXPECT_EQ(settings.InterlMode, 2);
    EXPECT_EQ(BoxesEnabled(dialog), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(settings.InterlOverhead, 0.5859375);
}

TEST_F(AdvancedDialog, OpeningKeepsTimeWhateverTheVideoSystem) {
    settings.InterlMode = 1;
    settings.VideoSystem = 2;
    Advanced& dialog = OpenFromVideo();
    EXPECT_EQ(dialog.InterlOpt.Selected(), 1);
    EXPECT_EQ(BoxesEnabled(dialog), (std::vector<bool>{true, false, false, false}));
}

TEST_F(AdvancedDialog, AStoredSettingThatNamesNoOptionOpensWithoutInterleaving) {
    // The pair {2, 5} holds a valid mode, but a frame mode needs the video system to find its
    // option, and there is no system 5.
    const std::vector<std::pair<std::int16_t, std::int16_t>> stored = {{7, 0}, {-1, 0}, {2, 5}};
    for (auto [mode, system] : stored) {
        SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(system));
        settings.InterlMode = mode;
        settings.VideoSystem = system;
        // Any value other than 0 will do; it shows that opening the dialog resets the overhead.
        settings.InterlOverhead = 1;
        Advanced& dialog = session.Open<Advanced>();
        EXPECT_EQ(dialog.InterlOpt.Selected(), 0);
        EXPECT_EQ(settings.InterlOverhead, 0);
        session.windows.Unload(dialog);
    }
}

TEST_F(AdvancedDialog, AFrameOptionSetsTheVideoSystemAtOnce) {
    Advanced& dialog = OpenFromVideo();
    session.user.Click(dialog.InterlOpt[4]);
    EXPECT_EQ(settings.VideoSystem, 2);
    EXPECT_EQ(settings.InterlMode, 4);
    // One frame at 29.97 a second gives 0.5859375 * 29.97 / 25. Unlike the other rates, 29.97 has
    // no exact binary form, hence the tolerance.
    EXPECT_NEAR(settings.InterlOverhead, 0.702421875, 1e-12);
}

// Unloading without OK drops the typed 1000: the stored time is still 400, and so is the overhead
// computed from it.
TEST_F(AdvancedDialog, TheCloseBoxKeepsWhatTheClicksSetButNotTheBoxes) {
    Advanced& dialog = OpenFromVideo();
    session.user.Click(dialog.InterlOpt[1]);
    session.user.Retype(dialog.Itime, "1000");
    session.windows.Unload(dialog);
    EXPECT_EQ(settings.InterlMode, 1);
    EXPECT_EQ(settings.InterlTime, 400);
    EXPECT_EQ(settings.InterlOverhead, 0.05859375);
}

TEST_F(AdvancedDialog, AnOptionWhoseBoxGivesNoPeriodLeavesTheOverheadUntilOK) {
    Advanced& dialog = OpenFromVideo();
    session.user.Click(dialog.InterlOpt[2]);
    for (const char* box : {"", "abc", "0"}) {
        SCOPED_TRACE(box);
        dialog.Itime.Text = box;
        session.user.Click(dialog.InterlOpt[1]);
        // This is still the value of option 2, because a time of 0 has no rate.
        EXPECT_EQ(settings.InterlOverhead, 0.5859375);
        // Returns to option 2, so that the next round's click on option 1 is a change again.
        session.user.Click(dialog.InterlOpt[2]);
    }
}

// OK must cope with an owner that is gone: it stores the settings and does not bring the window
// back. A newly opened one picks the result up from the settings.
TEST_F(AdvancedDialog, OKAfterItsOwnerClosedRefreshesNothing) {
    BitrateCalc& video = session.Open<BitrateCalc>();
    Advanced& dialog = OpenFrom(video.AdvancedButton);
    session.windows.Unload(video);
    session.user.Click(dialog.InterlOpt[1]);
    session.user.Click(dialog.OkButton);
    EXPECT_EQ(session.windows.Find<BitrateCalc>(), nullptr);
    EXPECT_EQ(settings.InterlOverhead, 0.05859375);
    EXPECT_EQ(session.Open<BitrateCalc>().Interl.Text, "ON");
}

}  // namespace
}  // namespace brevolt
