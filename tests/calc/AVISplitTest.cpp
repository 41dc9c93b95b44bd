// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CalcSession.h"
#include "calc/avisplit/AVISplit.h"

namespace brevolt {
namespace {

using Texts = std::vector<std::string>;

// One AVI split window on its own session, opened on settings that a case may change first.
struct SplitWindow {
    // The settings must be changed before Open, because the window reads them while it loads.
    // Without prepare it opens on the session's defaults.
    explicit SplitWindow(void (*prepare)(Settings&) = nullptr, Separators regional = {})
        : session(std::move(regional)) {
        if (prepare) prepare(session.settings);
        calc = &session.Open<AVISplit>();
    }

    // Text that arrives without a key, so only KeyUp reads it.
    void Paste(Control& box, const std::string& text) {
        user.Click(box);
        user.Clear();
        user.Paste(text);
    }
    // Reads the first count deletion boxes. Boxes 0 to 3 belong to the first cut: the cut frame,
    // the frame count, 0, and the frame before the cut. Boxes 4 to 7 repeat that for the second
    // cut, which exists only with three segments.
    Texts Table(std::size_t count) const {
        Texts shown;
        for (std::size_t i = 0; i < count; ++i) shown.push_back(calc->SetF[i].Text);
        return shown;
    }
    Texts Duration() const { return {calc->Time1.Text, calc->Time2.Text, calc->Time3.Text}; }
    // Besides returning the visibility, this checks that the third segment's controls appear and
    // vanish together, that Size2 accepts input only with three segments, and that Size3, which is
    // always a remainder, never does.
    bool ThirdSegmentShown() const {
        const Control* third[] = {&calc->SegNo3Lab, &calc->SegNo3Lab2, &calc->Size3,
                                  &calc->SetF[4],   &calc->SetF[5],    &calc->SetF[6],
                                  &calc->SetF[7]};
        for (const Control* control : third)
            EXPECT_EQ(control->Visible, third[0]->Visible) << control->Name;
        EXPECT_EQ(calc->Size2.Enabled, third[0]->Visible);
        EXPECT_FALSE(calc->Size3.Enabled);
        return third[0]->Visible;
    }

    test::CalcSession session;
    // These references are bound in declaration order, so session has to stay above them.
    test::User& user = session.user;
    Settings& settings = session.settings;
    AVISplit* calc = nullptr;
};

TEST(AVISplit, LoadShowsTheDefaultsOnTwoSegments) {
    SplitWindow w;
    AVISplit& calc = *w.calc;
    EXPECT_EQ(calc.Frames.Text, "150000");
    EXPECT_EQ(calc.AVIsize.Text, "1300");
    EXPECT_EQ(calc.Size1.Text, "650");
    EXPECT_EQ(calc.Size2.Text, "650");
    EXPECT_EQ(calc.KeyFs.Text, "10");
    EXPECT_EQ(calc.Segs.Selected(), 0);
    EXPECT_EQ(calc.System.Selected(), 0);
    EXPECT_FALSE(w.ThirdSegmentShown());
    // Half of the AVI is half of the 150000 frames: 150000 * 650 / 1300 = 75000. That is already a
    // multiple of the 250 frames between keyframes, so it is not moved.
    EXPECT_EQ(w.Table(4), (Texts{"75000", "150000", "0", "74999"}));
    // A keyframe every 10 seconds at 25 frames a second is one in 250 frames, and 150000 / 250 =
    // 600.
    EXPECT_EQ(calc.KeyFr.Text, "600");
    EXPECT_EQ(w.Duration(), (Texts{"1", "40", "00.00"}));
    EXPECT_EQ(w.settings, DefaultSettings());
}

// The frame count is minutes * 60 * rate, for example 100 * 60 * 23.976 = 143856. The keyframe
// spacing uses the rate as a whole number, 24, so there are 143856 / 240 = 599.4 keyframes, shown
// as 599.
TEST(AVISplit, LoadCountsTheFramesOfTheLengthAtTheStoredSystem) {
    struct Case {
        const char* name;
        std::int16_t system;
        double length;
        int selected;
        const char* frames;
        const char* keyframes;
    };
    const std::vector<Case> cases = {
        {"PAL", 0, 100, 0, "150000", "600"},
        {"NTSC 23.976", 1, 100, 1, "143856", "599"},
        {"NTSC 29.97", 2, 100, 2, "179820", "599"},
        {"no system of that number opens on PAL", 3, 100, 0, "150000", "600"},
        {"nor does a negative one", -1, 100, 0, "150000", "600"},
        {"no length is one minute", 0, 0, 0, "1500", "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SplitWindow takes a plain function pointer, and only a lambda without captures converts
        // to one. The static pointer hands the case to it and must be set before the window is
        // constructed.
        static const Case* current;
        current = &c;
        SplitWindow w([](Settings& s) {
            s.VideoSystem = current->system;
            s.MovieLength = current->length;
        });
        EXPECT_EQ(w.calc->System.Selected(), c.selected);
        // Loading also writes the corrected value back: system 3 or -1 is stored as 0, and a
        // length of 0 as 1.
        EXPECT_EQ(w.settings.VideoSystem, c.selected);
        EXPECT_EQ(w.settings.MovieLength, c.length == 0 ? 1 : c.length);
        EXPECT_EQ(w.calc->Frames.Text, c.frames);
        EXPECT_EQ(w.calc->KeyFr.Text, c.keyframes);
    }
}

// Changing the system leaves the frame count and the stored length alone and recomputes the rest.
// At 23.976 frames a second, 150000 frames last 6256.26 seconds, which is 1 hour, 44 minutes and
// 16.26 seconds.
TEST(AVISplit, AnotherSystemKeepsTheFramesAndShowsAnotherDuration) {
    struct Case {
        int system;
        Texts duration;
        const char* keyframes;
        Texts table;
    };
    const std::vector<Case> cases = {
        {0, {"1", "40", "00.00"}, "600", {"75000", "150000", "0", "74999"}},
        // 24 frames a second for the keyframes: the cut goes down to a multiple of 240.
        {1, {"1", "44", "16.26"}, "625", {"74880", "150000", "0", "74879"}},
        {2, {"1", "23", "25.01"}, "500", {"75000", "150000", "0", "74999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        SplitWindow w;
        // Case 0 is selected from the start, so another option is clicked first to make the tested
        // click a real change.
        w.user.Click(w.calc->System[c.system == 0 ? 1 : 0]);
        w.user.Click(w.calc->System[c.system]);
        EXPECT_EQ(w.settings.VideoSystem, c.system);
        EXPECT_EQ(w.calc->Frames.Text, "150000");
        EXPECT_EQ(w.settings.MovieLength, 100);
        EXPECT_EQ(w.Duration(), c.duration);
        EXPECT_EQ(w.calc->KeyFr.Text, c.keyframes);
        EXPECT_EQ(w.Table(4), c.table);
    }
}

struct StoredSplit {
    const char* name;
    double segments, aviSize, size1, size2;
    int selected;
    Texts sizes;  // Size1, Size2, Size3 as shown
    Texts table;  // the visible deletion boxes
};

// The stored number of segments is rounded to a whole number with halves going to the even
// neighbour: 0.5 becomes 0 and 1.5 becomes 2. A result that names no option selects two segments,
// and the selection is stored back.
TEST(AVISplit, LoadSelectsTheStoredSegmentsAndKeepsTheSizesWithinTheAVI) {
    const Texts fullTable = {"75000", "150000", "0", "74999", "150000", "150000", "0", "149999"};
    const Texts twoRows(fullTable.begin(), fullTable.begin() + 4);
    // Every segment is rounded down to whole keyframe spacings on its own, and the second cut adds
    // the two results. For 1000 and 300 of 1300 MB, 115384 goes down to 115250 and 34615 to 34500,
    // so the second cut is 149750 and not 150000, although the two sizes fill the file.
    const std::vector<StoredSplit> cases = {
        {"three", 1, 1300, 650, 650, 1, {"650", "650", "0"}, fullTable},
        {"three of a larger file",
         1,
         1950,
         650,
         650,
         1,
         {"650", "650", "650"},
         {"50000", "150000", "0", "49999", "100000", "150000", "0", "99999"}},
        {"0.6 rounds to three", 0.6, 1300, 650, 650, 1, {"650", "650", "0"}, fullTable},
        {"0.5 rounds to two", 0.5, 1300, 650, 650, 0, {"650", "650", "0"}, twoRows},
        {"2, no option, opens on two", 2, 1300, 650, 650, 0, {"650", "650", "0"}, twoRows},
        {"1.5 rounds to 2, no option either", 1.5, 1300, 650, 650, 0, {"650", "650", "0"}, twoRows},
        {"a first segment beyond the AVI shrinks to it",
         0,
         1300,
         1400,
         650,
         0,
         {"1300", "", "100"},
         {"150000", "150000", "0", "149999"}},
        {"a second segment beyond what is left shrinks to it",
         1,
         1300,
         1000,
         650,
         1,
         {"1000", "300", "0"},
         {"115250", "150000", "0", "115249", "149750", "150000", "0", "149749"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        static const StoredSplit* current;
        current = &c;
        SplitWindow w([](Settings& s) {
            s.SplitSegments = current->segments;
            s.SplitAVISize = current->aviSize;
            s.SplitSize1 = current->size1;
            s.SplitSize2 = current->size2;
        });
        EXPECT_EQ(w.calc->Segs.Selected(), c.selected);
        EXPECT_EQ(w.settings.SplitSegments, c.selected);
        EXPECT_EQ(w.ThirdSegmentShown(), c.selected == 1);
        EXPECT_EQ((Texts{w.calc->Size1.Text, w.calc->Size2.Text, w.calc->Size3.Text}), c.sizes);
        // The expected table's length decides how many boxes are read: four for two segments,
        // eight for three.
        EXPECT_EQ(w.Table(c.table.size()), c.table);
        // The shrinking is the boxes' only.
        EXPECT_EQ(w.settings.SplitSize1, c.size1);
        EXPECT_EQ(w.settings.SplitSize2, c.size2);
    }
}

TEST(AVISplit, ChoosingThreeAndTwoLaysOutTheThirdSegment) {
    SplitWindow w;
    w.user.Click(w.calc->Segs[1]);
    EXPECT_EQ(w.settings.SplitSegments, 1);
    EXPECT_TRUE(w.ThirdSegmentShown());
    // The third segment is what the other two leave: 1300 - 650 - 650 = 0. The second cut
    // therefore falls on the last frame count, 150000.
    EXPECT_EQ(w.calc->Size3.Text, "0");
    EXPECT_EQ(w.Table(8),
              (Texts{"75000", "150000", "0", "74999", "150000", "150000", "0", "149999"}));

    // Size2 is typed into now, and does not follow the first segment any more.
    w.user.Retype(w.calc->Size2, "300");
    EXPECT_EQ(w.settings.SplitSize2, 300);
    // 1300 - 650 - 300 leaves 350. The second segment's 34615 frames go down to 34500, which puts
    // its cut at 75000 + 34500 = 109500.
    EXPECT_EQ(w.calc->Size3.Text, "350");
    EXPECT_EQ(w.Table(8),
              (Texts{"75000", "150000", "0", "74999", "109500", "150000", "0", "109499"}));

    w.user.Click(w.calc->Segs[0]);
    EXPECT_EQ(w.settings.SplitSegments, 0);
    EXPECT_FALSE(w.ThirdSegmentShown());
    // With two segments Size2 shows the remainder again, 1300 - 650. The typed 300 stays in the
    // settings for the next time three segments are chosen.
    EXPECT_EQ(w.calc->Size2.Text, "650");
    EXPECT_EQ(w.settings.SplitSize2, 300);
}

// With 1000 of 1300 MB in the first segment only 300 are left, so the second shrinks from 650 to
// 300 and the third stays at 0. The settings keep 650, since Size2 itself was not typed into.
TEST(AVISplit, AFirstSegmentLeavingTooLittleShrinksTheSecondFirst) {
    SplitWindow w;
    w.user.Click(w.calc->Segs[1]);
    w.user.Retype(w.calc->Size1, "1000");
    EXPECT_EQ(w.calc->Size2.Text, "300");
    EXPECT_EQ(w.settings.SplitSize1, 1000);
    EXPECT_EQ(w.settings.SplitSize2, 650);
    EXPECT_EQ(w.calc->Size3.Text, "0");
    EXPECT_EQ(w.Table(8),
              (Texts{"115250", "150000", "0", "115249", "149750", "150000", "0", "149749"}));
}

struct FirstSegmentCase {
    const char* typed;
    const char* size2;
    Texts table;
};

class AVISplitFirstSegment : public testing::TestWithParam<Separators> {
  protected:
    // The reference texts with the decimal separator of the case's setting.
    std::string Regional(std::string text) const {
        // The search resumes one past the replacement. With "." as the decimal separator it would
        // otherwise find the same character for ever.
        for (auto at = text.find('.'); at != std::string::npos; at = text.find('.', at + 1))
            text.replace(at, 1, GetParam().decimal);
        return text;
    }
};

// On two segments Size2 is the AVI size less Size1, as in 1300 - 650.5 = 649.5. A typed size
// beyond the AVI is left in its box and blanks Size2 and the table, whereas the same value shrinks
// when it comes from the settings at load.
TEST_P(AVISplitFirstSegment, DecidesTheSecondAndTheCutOnTwoSegments) {
    const std::vector<FirstSegmentCase> cases = {
        {"650.5", "649.5", {"75000", "150000", "0", "74999"}},
        {"1000", "300", {"115250", "150000", "0", "115249"}},
        {"1300", "0", {"150000", "150000", "0", "149999"}},
        // Less than one keyframe spacing: the cut is frame 0, and no range ends at -1.
        {"1", "1299", {"0", "150000", "0", ""}},
        {"1400", "", {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SplitWindow w(nullptr, GetParam());
        w.user.Retype(w.calc->Size1, Regional(c.typed));
        EXPECT_EQ(w.calc->Size1.Text, Regional(c.typed));
        // The setting is a number, so it is compared with the text in its reference form, whatever
        // separator was typed.
        EXPECT_EQ(w.settings.SplitSize1, std::stod(c.typed));
        EXPECT_EQ(w.calc->Size2.Text, Regional(c.size2));
        EXPECT_EQ(w.Table(4), c.table);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, AVISplitFirstSegment,
                         testing::Values(Separators{}, Separators{",", "."}),
                         [](const auto& separators) {
                             // The name becomes part of the test's name, where googletest accepts
                             // only letters, digits and underscores. The separator itself would
                             // not do.
                             return separators.param.decimal == "." ? "Reference" : "DecimalComma";
                         });

// A count that is too large loses its last digits until it fits. Pasted, 999999999 drops two
// digits to 9999999, while 123456789 needs to drop only one. A fraction and a sign are dropped as
// well.
TEST(AVISplit, FramesStayUnderTheirLimitAsWholeFrames) {
    struct Case {
        const char* text;
        bool pasted;
        const char* shown;
        const char* seconds;
    };
    const std::vector<Case> cases = {
        {"123456789", false, "12345678", "27.12"},
        {"999999999", false, "9999999", "39.96"},
        {"999999999", true, "9999999", "39.96"},
        {"1500.7", true, "1500", "00.00"},
        {"-3000", true, "3000", "00.00"},
        // Half a second or more is not rounded into the whole seconds.
        {"150013", false, "150013", "00.52"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SplitWindow w;
        if (c.pasted)
            w.Paste(w.calc->Frames, c.text);
        else
            w.user.Retype(w.calc->Frames, c.text);
        EXPECT_EQ(w.calc->Frames.Text, c.shown);
        // The length is stored in minutes at PAL's 25 frames a second: 150013 frames are 6000.52
        // seconds, so Time3 shows 00.52.
        EXPECT_DOUBLE_EQ(w.settings.MovieLength, std::stod(c.shown) / 25 / 60);
        EXPECT_EQ(w.calc->Time3.Text, c.seconds);
        EXPECT_EQ(w.calc->SetF[1].Text, c.shown);
    }
}

// Typing a 0 leaves the stored length, the table and the keyframe count as they were. Only the
// later click into the box changes the stored length, and it still does not recompute the other
// boxes.
TEST(AVISplit, NoFramesComputeNothingUntilTheMouseReleaseStoresTheLength) {
    SplitWindow w;
    w.user.Click(w.calc->Frames);
    w.user.DeleteAll();
    w.user.Type("0");
    EXPECT_EQ(w.settings.MovieLength, 100);
    EXPECT_EQ(w.calc->SetF[1].Text, "150000");
    EXPECT_EQ(w.calc->KeyFr.Text, "600");

    // The release stores the length of any count; other windows take a length of 0 as 1.
    w.user.Click(w.calc->Frames);
    EXPECT_EQ(w.settings.MovieLength, 0);
    EXPECT_EQ(w.calc->SetF[1].Text, "150000");
}

// An interval above 100 is divided by 10, and once more if it is still above 100. So 1500 goes to
// 150 and then 15, while 50000 stops at 500 although that is still above 100.
TEST(AVISplit, KeyframeIntervalsAboveOneHundredAreDividedAtMostTwice) {
    struct Case {
        const char* text;
        bool pasted;
        const char* shown;
        // The setting holds 16 bits, so 500000 is stored as 32767 while the box goes on showing
        // 500000. The keyframe count follows the box: a spacing of 12500000 frames gives 0
        // keyframes in 150000.
        std::int16_t stored;
        const char* keyframes;
    };
    const std::vector<Case> cases = {
        {"150", false, "15", 15, "400"},
        {"1500", true, "15", 15, "400"},
        {"100", false, "100", 100, "60"},
        {"50000", true, "500", 500, "12"},
        // Still beyond 16 bits after the two divisions: stored as the nearest in range.
        {"50000000", true, "500000", 32767, "0"},
        {"12.7", true, "12", 12, "500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SplitWindow w;
        if (c.pasted)
            w.Paste(w.calc->KeyFs, c.text);
        else
            w.user.Retype(w.calc->KeyFs, c.text);
        EXPECT_EQ(w.calc->KeyFs.Text, c.shown);
        EXPECT_EQ(w.settings.KeyframeInterval, c.stored);
        EXPECT_EQ(w.calc->KeyFr.Text, c.keyframes);
    }
}

// Typing 0 reaches the setting but is not yet replaced in the box. The click into Size1 computes
// with 1 and shows it, without writing that 1 to the setting.
TEST(AVISplit, AZeroIntervalIsStoredAndBecomesOneAtTheNextComputation) {
    SplitWindow w;
    w.user.Retype(w.calc->KeyFs, "0");
    EXPECT_EQ(w.settings.KeyframeInterval, 0);
    const Texts before = w.Table(4);
    EXPECT_EQ(w.calc->KeyFs.Text, "0");

    w.user.Click(w.calc->Size1);
    EXPECT_EQ(w.calc->KeyFs.Text, "1");
    EXPECT_EQ(w.settings.KeyframeInterval, 0);
    // One second at 25 frames is a spacing of 25, and 150000 / 25 = 6000. The cut at 75000 is a
    // multiple of 25 too, so the table does not move.
    EXPECT_EQ(w.calc->KeyFr.Text, "6000");
    EXPECT_EQ(w.Table(4), before);
}

TEST(AVISplit, EmptyingTheAVISizeEmptiesTheSegmentsBoxesOnly) {
    for (int segments : {0, 1}) {
        SCOPED_TRACE(segments);
        SplitWindow w;
        w.user.Click(w.calc->Segs[segments]);
        w.user.Click(w.calc->AVIsize);
        w.user.DeleteAll();
        EXPECT_EQ(w.calc->Size1.Text, "0");
        // With three segments Size2 is an input of its own and is zeroed along with Size1. With
        // two it keeps the last remainder, 650, until something recomputes it.
        EXPECT_EQ(w.calc->Size2.Text, segments == 1 ? "0" : "650");
        // An empty box is not stored as 0, so the three sizes in the settings survive the
        // deletion.
        EXPECT_EQ(w.settings.SplitAVISize, 1300);
        EXPECT_EQ(w.settings.SplitSize1, 650);
        EXPECT_EQ(w.settings.SplitSize2, 650);

        // The next box fills the AVI size with 1.
        w.user.Click(w.calc->Frames);
        EXPECT_EQ(w.calc->AVIsize.Text, "1");
    }
}

// Unlike an emptied box, a typed 0 is stored. Nothing can be divided by that size, so the last
// segment's box and the whole table go blank. The keyframe count and the duration depend on the
// frames alone and are still computed: 150000 / 300 = 500.
TEST(AVISplit, AnAVISizeOfZeroReachingTheSplitShowsNoSplit) {
    for (int segments : {0, 1}) {
        SCOPED_TRACE(segments);
        SplitWindow w;
        w.user.Click(w.calc->Segs[segments]);
        w.user.Retype(w.calc->AVIsize, "0");
        EXPECT_EQ(w.settings.SplitAVISize, 0);
        w.user.Click(w.calc->System[2]);
        EXPECT_EQ(w.calc->Size1.Text, "0");
        // The remainder is shown in the last segment's box, which is Size3 with three segments and
        // Size2 with two.
        EXPECT_EQ((segments == 1 ? w.calc->Size3 : w.calc->Size2).Text, "");
        EXPECT_EQ(w.Table(segments == 1 ? 8 : 4), Texts(segments == 1 ? 8 : 4, ""));
        EXPECT_EQ(w.calc->KeyFr.Text, "500");
        EXPECT_EQ(w.Duration(), (Texts{"1", "23", "25.01"}));
    }
}

TEST(AVISplit, AnOptionClickFillsTheEmptiedBoxesFirst) {
    struct Case {
        const char* name;
        // Member pointers let one loop body empty a different box and click a different option
        // group in each case, on a window that is opened only inside the loop.
        TextBox AVISplit::*emptied;
        OptionArray AVISplit::*options;
        int chosen;
        const char* keyframes;
        const char* size2;
    };
    // The emptied box counts as 1 in the computation that the click starts. An interval of 1 at 24
    // frames a second gives 150000 / 24 = 6250 keyframes, and a single frame gives none. An AVI
    // size of 1 leaves 1 for Size2, because emptying the AVI size had already set Size1 to 0.
    const std::vector<Case> cases = {
        {"the interval, by a system", &AVISplit::KeyFs, &AVISplit::System, 1, "6250", "650"},
        {"the frames, by a number of segments", &AVISplit::Frames, &AVISplit::Segs, 1, "0", "650"},
        {"the AVI size, by a system", &AVISplit::AVIsize, &AVISplit::System, 2, "500", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SplitWindow w;
        w.user.Click(w.calc->*c.emptied);
        w.user.DeleteAll();
        w.user.Click((w.calc->*c.options)[c.chosen]);
        EXPECT_EQ((w.calc->*c.emptied).Text, "1");
        EXPECT_EQ(w.calc->KeyFr.Text, c.keyframes);
        EXPECT_EQ(w.calc->Size2.Text, c.size2);
    }
}

// Pasting sends no key, so the values are read only when a deletion box is clicked. Text after the
// number is ignored: "325 MB" counts as 325, a quarter of 1300, which cuts at 37500.
TEST(AVISplit, ADeletionBoxReadsEmptiedOrPastedBoxesByTheirLeadingNumber) {
    struct Case {
        const char* name;
        TextBox AVISplit::*box;
        const char* pasted;
        Texts table;
        const char* keyframes;
        const char* interval;
    };
    const std::vector<Case> cases = {
        {"no frames", &AVISplit::Frames, "", {"0", "", "0", ""}, "0", "10"},
        {"a size with its unit",
         &AVISplit::Size1,
         "325 MB",
         {"37500", "150000", "0", "37499"},
         "600",
         "10"},
        {"an interval with its unit",
         &AVISplit::KeyFs,
         "5 s",
         {"75000", "150000", "0", "74999"},
         "1200",
         "5"},
        {"an interval that is no number is 1",
         &AVISplit::KeyFs,
         "x",
         {"75000", "150000", "0", "74999"},
         "6000",
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SplitWindow w;
        w.user.Click(w.calc->*c.box);
        w.user.Clear();
        w.user.Paste(c.pasted);
        w.user.Click(w.calc->SetF[3]);
        EXPECT_EQ(w.Table(4), c.table);
        EXPECT_EQ(w.calc->KeyFr.Text, c.keyframes);
        EXPECT_EQ(w.calc->KeyFs.Text, c.interval);
    }
}

// The box accepts focus and keys, but its content is a result, so the computed cut is put back.
TEST(AVISplit, TypingIntoADeletionBoxIsUndoneOnTheKeyRelease) {
    SplitWindow w;
    w.user.Click(w.calc->SetF[0]);
    w.user.Type("9");
    EXPECT_EQ(w.calc->SetF[0].Text, "75000");
}

TEST(AVISplit, HugeValuesShowNoInfinityAndNoKeyframeCountBeyond32Bits) {
    // 1e306 minutes are 1.5e309 frames, more than a double can hold, so the count stops at the
    // largest double. A keyframe count taken from it would not fit 32 bits and is left blank.
    SplitWindow w([](Settings& s) { s.MovieLength = 1e306; });
    const auto expectFinite = [&w] {
        for (const Control* control : w.calc->Controls()) {
            // This looks at the text of every control, captions included, so a caption containing
            // "inf" or "nan" in lower case would fail here too.
            EXPECT_EQ(control->Text.find("inf"), std::string::npos) << control->Name;
            EXPECT_EQ(control->Text.find("nan"), std::string::npos) << control->Name;
        }
        for (double field : {w.settings.MovieLength, w.settings.SplitAVISize, w.settings.SplitSize1,
                             w.settings.SplitSize2})
            EXPECT_TRUE(std::isfinite(field));
    };
    EXPECT_EQ(w.calc->Frames.Text, "1.79769313486232E+308");
    EXPECT_EQ(w.calc->KeyFr.Text, "");
    expectFinite();

    // Dividing by so small an AVI size overflows, as does reading 1e999 further down. Both are
    // pasted, so the click into a deletion box is what makes the window compute with them.
    w.Paste(w.calc->AVIsize, "1e-300");
    w.user.Click(w.calc->SetF[0]);
    EXPECT_EQ(w.calc->KeyFr.Text, "");
    expectFinite();
    w.Paste(w.calc->Size1, "1e999");
    w.user.Click(w.calc->SetF[0]);
    expectFinite();
}

TEST(AVISplit, AReopenedWindowStartsFromTheSettings) {
    SplitWindow w;
    w.user.Click(w.calc->System[1]);
    w.user.Click(w.calc->Segs[1]);
    w.user.Retype(w.calc->AVIsize, "1400");
    w.user.Retype(w.calc->Size1, "700");
    w.user.Retype(w.calc->Size2, "500");
    w.user.Retype(w.calc->Frames, "143856");
    // The new window can take its values only from the settings. w.calc still points to the
    // unloaded window, so the checks below go through reopened.
    w.session.windows.Unload(*w.calc);

    AVISplit& reopened = w.session.Open<AVISplit>();
    EXPECT_EQ(reopened.System.Selected(), 1);
    EXPECT_EQ(reopened.Segs.Selected(), 1);
    EXPECT_EQ(reopened.Frames.Text, "143856");
    EXPECT_EQ(reopened.AVIsize.Text, "1400");
    EXPECT_EQ(reopened.Size2.Text, "500");
    // The third size is not stored but derived again: 1400 - 700 - 500 = 200.
    EXPECT_EQ(reopened.Size3.Text, "200");
}

}  // namespace
}  // namespace brevolt
