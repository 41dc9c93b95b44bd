// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcSession.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/quick/QuickC.h"

namespace brevolt {
namespace {

// What a window's result explains: the sheet ends in what the box shows, or says why it is empty.
void ExpectExplains(const Control& result, const std::string& reason = "") {
    const WorkingSheet sheet = result.Working();
    EXPECT_EQ(sheet.shownAs, result.Text);
    // The default is empty, so a call without a reason also demands that the sheet gives none.
    EXPECT_EQ(sheet.reason, reason);
}

class Working : public testing::Test {
  protected:
    test::CalcSession session;
    // Declared after session, to which it refers.
    test::User& user = session.user;
};

TEST_F(Working, TheVideoResultExplainsEveryStateItShows) {
    BitrateCalc& calc = session.Open<BitrateCalc>();
    ExpectExplains(calc.Result);
    // 650 MB are 665600 KB; the audio takes 16 KB × 6000 s = 96000 KB, and the remaining 569600 KB
    // × 8 / 6000 s give 759.47 kbps. The sheet keeps the fraction that the box drops.
    EXPECT_EQ(calc.Result.Working().lines.back().number, 759.4666666666667);
    EXPECT_EQ(calc.Qual.Working().shownAs, "759");

    user.Retype(calc.Extra, "600");
    ExpectExplains(calc.Result,
                   "The audio (93.8 MB) and the extra material (600 MB) need 693.8 MB, more than "
                   "the 650 MB of the discs.");
    user.Retype(calc.Extra, "0");
    // Clear leaves the focus in the emptied box, so the reason is checked between the keys and
    // Type can go on without another click.
    user.Click(calc.CDs);
    user.Clear();
    ExpectExplains(calc.Result, "The number of CDs is empty.");
    user.Type("2");
    user.Retype(calc.MLength, "0");
    ExpectExplains(calc.Result, "A movie of 0 minutes has no bitrate.");
    user.Retype(calc.MLength, "120");
    ExpectExplains(calc.Result);
    // 2 × 665600 KB less 115200 KB of audio, × 8 / 7200 s, is 1351.1.
    EXPECT_EQ(calc.Result.Text, "1351");
}

TEST_F(Working, TheVideoWorkingIsOfTheResultShownNotOfAnOptionPickedSince) {
    BitrateCalc& calc = session.Open<BitrateCalc>();
    user.Click(calc.AdvancedButton);
    // The dialog is looked up only after the click that opens it, because the result is
    // dereferenced at once.
    Advanced& dialog = *session.windows.Find<Advanced>();
    // The option sets the overhead at once, but the window shows its result only after OK.
    user.Click(dialog.InterlOpt[2]);
    EXPECT_GT(session.settings.InterlOverhead, 0);
    ExpectExplains(calc.Result);
    EXPECT_EQ(calc.Result.Working().lines[2].number, 0);
    user.Click(dialog.OkButton);
    ExpectExplains(calc.Result);
    // After OK the new overhead counts: 100 minutes × 60 × 0.5859375 per second is 3515.625.
    EXPECT_EQ(calc.Result.Working().lines[2].number, 100 * 0.5859375 * 60);
}

TEST_F(Working, TheAudioResultExplainsEveryStateItShows) {
    AudioCalc& calc = session.Open<AudioCalc>();
    ExpectExplains(calc.Result);
    // 136.53 kbps, rounded to the nearest whole number.
    EXPECT_EQ(calc.Result.Text, "137");
    user.Retype(calc.Source, "700");
    ExpectExplains(calc.Result,
                   "The video-only file needs 700 MB, more than the 650 MB of the target.");
    user.Click(calc.Target);
    user.Clear();
    ExpectExplains(calc.Result, "The target AVI size is empty.");
    // The target is still empty here, but the reason names the length: a length of 0 takes
    // precedence.
    user.Retype(calc.MLength, "0");
    ExpectExplains(calc.Result, "A movie of 0 minutes has no bitrate.");
}

TEST_F(Working, TheHardDiskTotalExplainsTheValuesItWasComputedWith) {
    HDCalc& calc = session.Open<HDCalc>();
    ExpectExplains(calc.Result);
    // The sheet's last number must equal the window's own total exactly, not its rounded text.
    EXPECT_EQ(calc.Result.Working().lines.back().number, calc.TotalSizeMB);

    // Leaving the bitrate box computes the video by bitrate even with the size option selected:
    // the working says which video the total counts.
    user.Click(calc.Video[1]);
    EXPECT_EQ(calc.Result.Working().lines[0].quantity, "Video: its size");
    user.Click(calc.Audio[2]);
    user.Retype(calc.MP2, "192");
    ExpectExplains(calc.Result);
    EXPECT_EQ(calc.Result.Working().lines[1].quantity, "Audio, other: 192 kbps ÷ 8");
    EXPECT_EQ(calc.Result.Working().lines.back().number, calc.TotalSizeMB);

    user.Retype(calc.MLength, "0");
    EXPECT_EQ(calc.Result.Text, "");
    ExpectExplains(calc.Result, "The movie length is not above 0: no space is shown for it.");
}

TEST_F(Working, EveryResultOfTheSplitExplainsTheTable) {
    AVISplit& calc = session.Open<AVISplit>();
    // 650 of 1300 MB puts the cut at frame 75000. Each segment lists the frames to delete, so the
    // first drops everything from there on and the second everything before it.
    const std::string table = "#1 delete 75000 to 150000; #2 delete 0 to 74999";
    const std::vector<const Control*> results = {&calc.SetF[0], &calc.SetF[3], &calc.KeyFr,
                                                 &calc.Time2, &calc.Size2};
    for (const Control* result : results) EXPECT_EQ(result->Working().shownAs, table);

    // With three segments Size2 turns from a result into an input, and an input has an empty
    // sheet; Size3 becomes the result.
    user.Click(calc.Segs[1]);
    EXPECT_EQ(calc.Size2.Working().title, "") << "an input with three segments";
    EXPECT_EQ(calc.Size3.Working().title, "AVI split");
    user.Retype(calc.Size2, "1000");
    // 650 + 1000 MB exceed the 1300 MB, so the table is emptied as well as explained.
    EXPECT_EQ(calc.SetF[0].Text, "");
    EXPECT_EQ(calc.Size3.Working().reason,
              "Segments 1 and 2 together (1,650 MB) need more than the 1,300 MB of the AVI.");
}

TEST_F(Working, TheConverterFieldsExplainTheLastConversion) {
    QuickC& calc = session.Open<QuickC>();
    EXPECT_EQ(calc.GB.Working().shownAs, "1 GB, 1024 MB, 1048576 KB, 1073741824 B");
    user.Retype(calc.MB, "700");
    // 700 MB are 700 / 1024 = 0.68359375 GB and 700 × 1024 = 716800 KB. The sheet can be asked of
    // a field other than the typed one, since they share one conversion.
    const WorkingSheet size = calc.KB.Working();
    EXPECT_EQ(size.lines[1].quantity, "700 MB × 1,024");
    EXPECT_EQ(size.shownAs, "0.68359375 GB, 0700 MB, 716800 KB, 734003200 B");
    user.Click(calc.B);
    user.Clear();
    EXPECT_EQ(calc.GB.Working().reason,
              "A size field was emptied: the others show 0 until a size is typed.");

    user.Retype(calc.Frames, "100000");
    const WorkingSheet length = calc.Min.Working();
    EXPECT_EQ(length.lines[0].quantity, "100,000 frames ÷ 25 frames/s");
    // 100000 / 25 is 4000 s, which is 1 h 6 min 40 s or 66.667 minutes.
    EXPECT_EQ(length.shownAs, "1:6:40.00, 66.667 min, 100000 frames");
}

}  // namespace
}  // namespace brevolt
