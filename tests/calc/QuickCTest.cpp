// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CalcSession.h"
#include "Locales.h"
#include "calc/quick/QuickC.h"

namespace brevolt {
namespace {

using Field = TextBox QuickC::*;

// One edit: a click into the field, the text typed over what it held ("" deletes it), then
// `inFront` typed at its start.
struct Edit {
    // A pointer to a member, so that one table row can name a field before any converter exists.
    Field field;
    const char* text;
    // This text is typed as it stands, without the change of decimal separator that `text` gets.
    const char* inFront = "";
};

// A quick converter opened on the default settings (changed by `before`), with the table texts,
// written with ".", read under the run's separators: every "." becomes the decimal separator.
struct Converter {
    // The session has to be built before the converter is opened in it, which the order of the two
    // members ensures.
    explicit Converter(const Separators& regional,
                       const std::function<void(Settings&)>& before = {})
        : session(regional), calc(Open(before)) {}

    QuickC& Open(const std::function<void(Settings&)>& before) {
        // The settings are changed before the window opens, because the window reads them while
        // loading. The test for an empty function is needed, as calling one throws.
        if (before) before(session.settings);
        return session.Open<QuickC>();
    }
    std::string Local(const std::string& text) const {
        std::string local;
        // The separator is a string, so it is appended whole instead of replacing one character.
        // Text without a point comes back unchanged.
        for (char c : text) local += c == '.' ? session.separators.decimal : std::string(1, c);
        return local;
    }
    void Apply(const Edit& edit) {
        // The click gives the field the focus, which also makes the field edited before it run its
        // leaving steps. After Apply the focus stays in this field, so the tests see the state
        // while typing until they move it on.
        session.user.Click(calc.*edit.field);
        if (*edit.text)
            session.user.TypeOver(Local(edit.text));
        else
            session.user.DeleteAll();
        if (*edit.inFront) session.user.Type(edit.inFront, 0);
    }
    // The five texts are one length in three forms: hours, minutes and seconds, then all of it in
    // minutes, then in frames.
    void ExpectTime(const char* hours, const char* minutes, const char* seconds, const char* min,
                    const char* frames) const {
        EXPECT_EQ(calc.Time1.Text, Local(hours));
        EXPECT_EQ(calc.Time2.Text, Local(minutes));
        EXPECT_EQ(calc.Time3.Text, Local(seconds));
        EXPECT_EQ(calc.Min.Text, Local(min));
        EXPECT_EQ(calc.Frames.Text, Local(frames));
    }
    void ExpectSizes(const char* gb, const char* mb, const char* kb, const char* b) const {
        EXPECT_EQ(calc.GB.Text, Local(gb));
        EXPECT_EQ(calc.MB.Text, Local(mb));
        EXPECT_EQ(calc.KB.Text, Local(kb));
        EXPECT_EQ(calc.B.Text, Local(b));
    }

    test::CalcSession session;
    QuickC& calc;
};

// Every table runs under the reference separators and under a decimal comma.
class Quick : public testing::TestWithParam<Separators> {};

// The lambda names the two runs, since a test name may hold letters and digits but not the
// separators themselves.
INSTANTIATE_TEST_SUITE_P(Separators, Quick, testing::Values(test::Reference, test::DecimalComma),
                         [](const auto& run) {
                             return run.param.decimal == "." ? "Reference" : "DecimalComma";
                         });

struct LoadCase {
    const char* name;
    std::int16_t videoSystem;
    double movieLength;
    double quickSizeMB;
    // The option expected to be selected, and also the value expected in the settings afterwards:
    // a saved 7 or -1 is replaced by 0.
    int selected;
    const char *gb, *mb, *kb, *b;
    const char *time1, *time2, *time3, *min, *frames;
    // Can differ from movieLength, because the window stores the length of the whole frames it
    // shows.
    double movieLengthAfter;
};

TEST_P(Quick, LoadShowsTheSavedSizeAndTheLengthInWholeFrames) {
    // Frames are minutes x 60 x rate: 100 minutes give 150000 at 25, 143856 at 23.976 and 179820
    // at 29.97. A length of 100.001 gives 150001.5, cut to 150001, and these frames last 6000.04
    // s, hence the 00.04. In the last row 1e9 minutes exceed 2147483647 s, which is 596523 h 14
    // min 7 s. The clamp touches the hours, minutes and seconds, while Min and Frames keep the
    // full length.
    const std::vector<LoadCase> cases = {
        {"PAL", 0, 100, 1024, 0, "1", "1024", "1048576", "1073741824", "1", "40", "00.00", "100",
         "150000", 100},
        {"NTSC 23.976", 1, 100, 1024, 1, "1", "1024", "1048576", "1073741824", "1", "40", "00.00",
         "100", "143856", 100},
        {"NTSC 29.97", 2, 100, 1024, 2, "1", "1024", "1048576", "1073741824", "1", "40", "00.00",
         "100", "179820", 100},
        {"a system out of range is PAL", 7, 100, 1024, 0, "1", "1024", "1048576", "1073741824", "1",
         "40", "00.00", "100", "150000", 100},
        {"a negative system is PAL", -1, 100, 1024, 0, "1", "1024", "1048576", "1073741824", "1",
         "40", "00.00", "100", "150000", 100},
        {"a size with a fraction", 0, 90.25, 700, 0, "0.68359375", "700", "716800", "734003200",
         "1", "30", "15.00", "90.25", "135375", 90.25},
        {"a length between two frames", 0, 100.001, 1024, 0, "1", "1024", "1048576", "1073741824",
         "1", "40", "00.04", "100.001", "150001", 150001.0 / 25 / 60},
        {"seconds beyond 32 bits are clamped", 0, 1e9, 1024, 0, "1", "1024", "1048576",
         "1073741824", "596523", "14", "07.00", "1000000000", "1500000000000", 1e9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Converter q(GetParam(), [&](Settings& saved) {
            saved.VideoSystem = c.videoSystem;
            saved.MovieLength = c.movieLength;
            saved.QuickSizeMB = c.quickSizeMB;
        });
        EXPECT_EQ(q.calc.System.Selected(), c.selected);
        EXPECT_EQ(q.session.settings.VideoSystem, c.selected);
        q.ExpectSizes(c.gb, c.mb, c.kb, c.b);
        q.ExpectTime(c.time1, c.time2, c.time3, c.min, c.frames);
        EXPECT_DOUBLE_EQ(q.session.settings.MovieLength, c.movieLengthAfter);
        EXPECT_EQ(q.session.settings.QuickSizeMB, c.quickSizeMB);
    }
}

struct SizeCase {
    const char* name;
    Edit edit;
    const char *gb, *mb, *kb, *b;
    // The size the settings should hold, in MB whichever unit was typed.
    double quickSizeMB;
};

TEST_P(Quick, ASizeTypedInAnyUnitGivesTheOthers) {
    // A result of zero does not look the same everywhere: GB 0 empties MB and KB, an emptied MB
    // empties GB and KB, and emptied bytes put 0 in the other three. The size past its limit loses
    // a digit twice, from 931322574621 to 93132257462.1 to 9313225746.21. In the row with KB
    // 24632787.1402558, MB is that text / 1024 and GB is the MB text / 1024, so rounding to 15
    // digits is carried along.
    const std::vector<SizeCase> cases = {
        {"GB 1", {&QuickC::GB, "1"}, "1", "1024", "1048576", "1073741824", 1024},
        {"MB 700", {&QuickC::MB, "700"}, "0.68359375", "700", "716800", "734003200", 700},
        {"bytes above 9999999999 in plain digits",
         {&QuickC::GB, "10"},
         "10",
         "10240",
         "10485760",
         "10737418240",
         10240},
        {"GB past its limit, divided twice",
         {&QuickC::GB, "931322574621"},
         "9313225746.21",
         "9536743164119",
         "9765625000057900",
         "1.00000000000593E+19",
         9536743164119.04},
        {"bytes of one GB", {&QuickC::B, "1073741824"}, "1", "1024", "1048576", "1073741824", 1024},
        {"KB with a fraction",
         {&QuickC::KB, "1.5"},
         "1.43051147460938E-06",
         "0.00146484375",
         "1.5",
         "1536",
         0.00146484375},
        {"each step reads the text the step before has written",
         {&QuickC::KB, "24632787.1402558"},
         "23.4916564371642",
         "24055.4561916561",
         "24632787.1402558",
         "25223974031.6",
         24055.4561916561},
        {"GB 0 empties MB and KB", {&QuickC::GB, "0"}, "0", "", "", "0", 0},
        {"a letter after 12", {&QuickC::MB, "12a"}, "0.01171875", "12", "12288", "12582912", 12},
        {"a second point after 1.5",
         {&QuickC::GB, "1.5."},
         "1.5",
         "1536",
         "1572864",
         "1610612736",
         1536},
        {"a minus alone", {&QuickC::GB, "-"}, "0", "", "", "0", 0},
        {"a minus put in front",
         {&QuickC::GB, "1", "-"},
         "-1",
         "-1024",
         "-1048576",
         "-1073741824",
         -1024},
        {"emptied bytes", {&QuickC::B, ""}, "0", "0", "0", "", 0},
        {"emptied MB", {&QuickC::MB, ""}, "", "0", "", "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Converter q(GetParam());
        q.Apply(c.edit);
        q.ExpectSizes(c.gb, c.mb, c.kb, c.b);
        EXPECT_EQ(q.session.settings.QuickSizeMB, c.quickSizeMB);
    }
}

TEST_P(Quick, LeavingASizeFieldFillsTheEmptyOnesWithZero) {
    // These three edits leave different fields empty while typing. The click into Min takes the
    // focus out of the size fields, and then all four must read 0, the edited one included.
    for (const Edit& edit : {Edit{&QuickC::GB, "0"}, Edit{&QuickC::MB, ""}, Edit{&QuickC::B, ""}}) {
        Converter q(GetParam());
        q.Apply(edit);
        q.session.user.Click(q.calc.Min);
        q.ExpectSizes("0", "0", "0", "0");
        EXPECT_EQ(q.session.settings.QuickSizeMB, 0);
    }
}

struct TimeCase {
    const char* name;
    // The option clicked before the edits: 0 counts 25 frames/s, 1 counts 23.976 and 2 counts
    // 29.97.
    int system;
    std::vector<Edit> edits;
    const char *time1, *time2, *time3, *min, *frames;
    double movieLength;
};

TEST_P(Quick, AnyFormOfTheLengthGivesTheOthers) {
    // Each row starts from 1 h 40 min, 100 minutes and 150000 frames. Lengths given in hours,
    // minutes and seconds reach the frames through Min with its three decimals: 5.123456 s make
    // 100.085 minutes, and x 1500 that is 150127.5, cut to 150127. The stored length is then
    // worked out from the frames. In the row with 0.29 minutes the exact product is 435, but a
    // double holds slightly less than 0.29, so cutting a binary product could give 434.
    const std::vector<TimeCase> cases = {
        {"hours, minutes and seconds",
         0,
         {{&QuickC::Time2, "30"}, {&QuickC::Time3, "15"}},
         "1",
         "30",
         "15",
         "90.25",
         "135375",
         90.25},
        {"minutes", 0, {{&QuickC::Min, "90.5"}}, "1", "30", "30.00", "90.5", "135750", 90.5},
        {"frames",
         0,
         {{&QuickC::Frames, "100000"}},
         "1",
         "6",
         "40.00",
         "66.667",
         "100000",
         60 + 6 + 40.0 / 60},
        {"frames with a fraction of a second",
         0,
         {{&QuickC::Frames, "150013"}},
         "1",
         "40",
         "00.52",
         "100.009",
         "150013",
         100 + 0.52 / 60},
        {"frames at NTSC 29.97",
         2,
         {{&QuickC::Frames, "179820"}},
         "1",
         "40",
         "00.00",
         "100",
         "179820",
         100},
        {"minutes at NTSC 23.976",
         1,
         {{&QuickC::Min, "90.5"}},
         "1",
         "30",
         "30.00",
         "90.5",
         "130189",
         130189 / 23.976 / 60},
        {"frames cut from the decimal product",
         0,
         {{&QuickC::Min, "0.29"}},
         "0",
         "0",
         "17.40",
         "0.29",
         "435",
         0.29},
        {"a fourth digit of hours",
         0,
         {{&QuickC::Time1, "9999"}},
         "99",
         "40",
         "0",
         "5980",
         "8970000",
         5980},
        {"a thousand hours",
         0,
         {{&QuickC::Time1, "1000"}},
         "100",
         "40",
         "0",
         "6040",
         "9060000",
         6040},
        {"frames past their limit",
         0,
         {{&QuickC::Frames, "3000001"}},
         "3",
         "20",
         "00.00",
         "200",
         "300000",
         200},
        {"minutes past their limit",
         0,
         {{&QuickC::Min, "123456"}},
         "20",
         "34",
         "33.60",
         "1234.56",
         "1851840",
         1234.56},
        {"seconds past their limit",
         0,
         {{&QuickC::Time3, "99.9999"}},
         "1",
         "40",
         "9.99999",
         "100.167",
         "150250",
         150250.0 / 25 / 60},
        {"seconds keep every decimal while typed",
         0,
         {{&QuickC::Time3, "5.123456"}},
         "1",
         "40",
         "5.123456",
         "100.085",
         "150127",
         150127.0 / 25 / 60},
        {"a minus before the hours",
         0,
         {{&QuickC::Time1, "3", "-"}},
         "3",
         "40",
         "0",
         "220",
         "330000",
         220},
        {"a minus before the minutes",
         0,
         {{&QuickC::Time2, "5", "-"}},
         "1",
         "5",
         "0",
         "65",
         "97500",
         65},
        {"a minus before the seconds is kept",
         0,
         {{&QuickC::Time3, "5", "-"}},
         "1",
         "40",
         "-5",
         "99.917",
         "149875",
         149875.0 / 25 / 60},
        {"a sixth decimal of minutes",
         0,
         {{&QuickC::Min, "1.123456"}},
         "0",
         "1",
         "07.41",
         "1.12346",
         "1685",
         1685.0 / 25 / 60},
        {"five decimals or fewer stay as typed",
         0,
         {{&QuickC::Min, "1.10"}},
         "0",
         "1",
         "06.00",
         "1.10",
         "1650",
         1.1},
        {"minutes too small for five decimals",
         0,
         {{&QuickC::Min, "0.000003"}},
         "0",
         "0",
         "00.00",
         "0",
         "0",
         0},
        {"a point typed into frames",
         0,
         {{&QuickC::Frames, "150."}},
         "0",
         "0",
         "06.00",
         "0.1",
         "150",
         0.1},
        {"a point typed into hours",
         0,
         {{&QuickC::Time1, "2."}},
         "2",
         "40",
         "0",
         "160",
         "240000",
         160},
        {"emptied hours change nothing",
         0,
         {{&QuickC::Time1, ""}},
         "",
         "40",
         "0",
         "100",
         "150000",
         100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Converter q(GetParam());
        // The system comes first, so that the edits are counted at its rate. Choosing it later
        // would recount the frames of what had been typed.
        q.session.user.Click(q.calc.System[c.system]);
        for (const Edit& edit : c.edits) q.Apply(edit);
        q.ExpectTime(c.time1, c.time2, c.time3, c.min, c.frames);
        // Compared with a tolerance of a few units in the last place, since the expected values
        // are themselves divisions such as 130189 / 23.976 / 60.
        EXPECT_DOUBLE_EQ(q.session.settings.MovieLength, c.movieLength);
    }
}

struct LeaveCase {
    const char* name;
    std::vector<Edit> edits;
    const char *time1, *time2, *time3, *min, *frames;
};

// Left with Tab for the size field GB, whose keys leave the time fields alone.
TEST_P(Quick, LeavingAFieldCarriesFillsAndFormats) {
    // A part carries when it is above 60, so exactly 60 stays. Seconds are rounded first: 89.6
    // becomes 90 and shows as 1 minute and 30.00. Min and Frames keep what the typing gave, here
    // 6089.6 s or 101.493 minutes and 152239 frames, and are not recounted from the rounded 30. An
    // emptied Min turns to 0 on leaving while the frames stay at 150000.
    const std::vector<LeaveCase> cases = {
        {"minutes above 60 carry", {{&QuickC::Time2, "75"}}, "2", "15", "0", "135", "202500"},
        {"sixty minutes stay", {{&QuickC::Time2, "60"}}, "1", "60", "0", "120", "180000"},
        {"seconds above 60 carry",
         {{&QuickC::Time3, "75.25"}},
         "1",
         "41",
         "15.00",
         "101.254",
         "151881"},
        {"seconds are rounded before they carry",
         {{&QuickC::Time3, "89.6"}},
         "1",
         "41",
         "30.00",
         "101.493",
         "152239"},
        {"sixty seconds stay", {{&QuickC::Time3, "60"}}, "1", "40", "60.00", "101", "151500"},
        {"seconds carry into minutes that carry",
         {{&QuickC::Time2, "60"}, {&QuickC::Time3, "61"}},
         "2",
         "1",
         "01.00",
         "121.017",
         "181525"},
        {"seconds shown with two decimals",
         {{&QuickC::Time3, "5.123456"}},
         "1",
         "40",
         "05.12",
         "100.085",
         "150127"},
        {"minutes shown with three decimals, the seconds as their number",
         {{&QuickC::Min, "1.123456"}},
         "0",
         "1",
         "7.41",
         "1.123",
         "1685"},
        {"minutes with a trailing point", {{&QuickC::Min, "90."}}, "1", "30", "0", "90", "135000"},
        {"zero minutes", {{&QuickC::Min, "0"}}, "0", "0", "0", "0", "0"},
        {"emptied minutes", {{&QuickC::Min, ""}}, "1", "40", "0", "0", "150000"},
        {"emptied hours still counted", {{&QuickC::Time1, ""}}, "0", "40", "0", "100", "150000"},
        {"emptied frames", {{&QuickC::Frames, ""}}, "1", "40", "0", "100", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Converter q(GetParam());
        for (const Edit& edit : c.edits) q.Apply(edit);
        // Tab and not a click, because a click into a field would turn seconds such as 15.00 into
        // 15 before they are checked.
        q.session.user.Tab(q.calc.GB);
        q.ExpectTime(c.time1, c.time2, c.time3, c.min, c.frames);
    }
}

TEST_P(Quick, AClickIntoTheFocusedEmptyFieldKeepsItEmpty) {
    for (Field field :
         {&QuickC::Time1, &QuickC::Time2, &QuickC::Time3, &QuickC::Min, &QuickC::Frames}) {
        Converter q(GetParam());
        TextBox& box = q.calc.*field;
        SCOPED_TRACE(box.Name);
        q.Apply({field, ""});
        // The field already has the focus, so this click does not leave it, and the zero that
        // leaving fills in must not appear.
        q.session.user.Click(box);
        EXPECT_EQ(box.Text, "");
        for (const TextBox* other :
             {&q.calc.Time1, &q.calc.Time2, &q.calc.Time3, &q.calc.Min, &q.calc.Frames})
            if (other != &box) {
                EXPECT_NE(other->Text, "") << other->Name;
            }
    }
}

// A click into a field tidies the seconds to their number again, as in the other windows.
TEST_P(Quick, AClickAfterLeavingTheSecondsShowsThemAsTheirNumber) {
    Converter q(GetParam());
    // 75.25 s round to 75 on leaving, which adds a minute to the 40 and leaves 15 s. The same
    // click then shows them as 15, where the Tab of the test before last shows 15.00.
    q.Apply({&QuickC::Time3, "75.25"});
    q.session.user.Click(q.calc.GB);
    EXPECT_EQ(q.calc.Time2.Text, "41");
    EXPECT_EQ(q.calc.Time3.Text, "15");
}

TEST_P(Quick, TheSystemRecountsOnlyTheFrames) {
    Converter q(GetParam());
    // The order ends at option 0, so the edit after the loop is counted at 25 frames/s again.
    const std::vector<std::pair<int, const char*>> switches = {
        {2, "179820"}, {1, "143856"}, {0, "150000"}};
    for (auto [option, frames] : switches) {
        SCOPED_TRACE(frames);
        q.session.user.Click(q.calc.System[option]);
        q.ExpectTime("1", "40", "00.00", "100", frames);
        EXPECT_EQ(q.session.settings.VideoSystem, option);
        EXPECT_DOUBLE_EQ(q.session.settings.MovieLength, 100);
    }
    // Leaving Min for the option has tidied the seconds to their number.
    q.Apply({&QuickC::Min, "90.5"});
    q.session.user.Click(q.calc.System[2]);
    // 90.5 x 60 x 29.97 = 162737.1, cut to 162737. Min keeps its 90.5, but the stored length
    // becomes that of the whole frames.
    q.ExpectTime("1", "30", "30", "90.5", "162737");
    EXPECT_DOUBLE_EQ(q.session.settings.MovieLength, 162737 / 29.97 / 60);
}

TEST_P(Quick, ASystemChosenWhileMinIsEmptyWaitsForIt) {
    Converter q(GetParam());
    q.Apply({&QuickC::Min, ""});
    // Selecting in code leaves the focus in Min. A click on the option would leave the field and
    // fill it with 0, and the empty state could not be seen.
    q.session.windows.Dispatch(q.calc, "SelectInCode", [&q] { q.calc.System.Select(2); });
    EXPECT_EQ(q.calc.Frames.Text, "150000");
    EXPECT_EQ(q.session.settings.VideoSystem, 2);
    // 100 minutes at 29.97 frames/s: the choice made earlier takes effect with the typed number.
    q.session.user.Type("100");
    EXPECT_EQ(q.calc.Frames.Text, "179820");
}

TEST_P(Quick, PastedTextReadsAsItsLeadingNumber) {
    // Clicks into the field, empties it and pastes, leaving the focus there, so each block decides
    // when the field is left.
    const auto paste = [](Converter& q, TextBox& field, const std::string& text) {
        q.session.user.Click(field);
        q.session.user.DeleteAll();
        q.session.user.Paste(q.Local(text));
    };
    {
        Converter q(GetParam());
        paste(q, q.calc.Min, "90.5abc");
        // The frames follow the pasted minutes at once.
        EXPECT_EQ(q.calc.Frames.Text, "135750");
        // Leaving Min cuts the text to the number that was read from it. The frames already match
        // and must not change.
        q.session.user.Click(q.calc.GB);
        EXPECT_EQ(q.calc.Min.Text, q.Local("90.5"));
        EXPECT_EQ(q.calc.Frames.Text, "135750");
    }
    {
        Converter q(GetParam());
        paste(q, q.calc.Frames, "1234abc");
        q.session.user.Click(q.calc.GB);
        EXPECT_EQ(q.calc.Frames.Text, "1234");
    }
    {
        // Pasted frames are limited as the same text typed is, before they are cut to whole ones.
        Converter q(GetParam());
        // 3000000.5 is past the limit and loses a digit, giving 300000.05 and then 300000. Cut to
        // whole frames first, it would have read 3000000.
        paste(q, q.calc.Frames, "3000000.5");
        q.session.user.Click(q.calc.Frames);
        EXPECT_EQ(q.calc.Frames.Text, "300000");
    }
    {
        Converter q(GetParam());
        paste(q, q.calc.Min, "12abc");
        q.session.windows.Dispatch(q.calc, "SelectInCode", [&q] { q.calc.System.Select(2); });
        // The letters are still in Min here, and 12 x 60 x 29.97 = 21578.4, cut to 21578.
        EXPECT_EQ(q.calc.Frames.Text, "21578");
    }
}

// Text that reaches a field without a key can hold numbers beyond the range of a real. The size
// fields take it at their next key; the time fields when the focus moves on.
TEST_P(Quick, NoNumberBeyondARealShowsOrIsStoredAsInfinity) {
    struct Case {
        Field field;
        // True for the fields that need a key press before they read text that was pasted.
        bool key;
        Field next;
    };
    const std::vector<Case> cases = {
        {&QuickC::GB, true, &QuickC::Min},       {&QuickC::MB, true, &QuickC::Min},
        {&QuickC::KB, true, &QuickC::Min},       {&QuickC::B, true, &QuickC::Min},
        {&QuickC::Time1, false, &QuickC::Time2}, {&QuickC::Time2, false, &QuickC::Time3},
        {&QuickC::Time3, false, &QuickC::Time1}, {&QuickC::Min, false, &QuickC::GB},
        {&QuickC::Frames, false, &QuickC::GB},
    };
    // A double ends near 1.8e308, so reading these texts as numbers can give an infinity of either
    // sign.
    for (const char* huge : {"1e999", "-1e999"}) {
        for (const auto& c : cases) {
            Converter q(GetParam());
            SCOPED_TRACE(std::string(huge) + " in " + (q.calc.*c.field).Name);
            q.session.user.Click(q.calc.*c.field);
            q.session.user.DeleteAll();
            q.session.user.Paste(huge);
            if (c.key) q.session.user.PressOtherKey();
            q.session.user.Click(q.calc.*c.next);
            // Changing the system makes the window count again from whatever the time fields now
            // hold, so an infinity left there would spread to the frames.
            q.session.user.Click(q.calc.System[1]);
            // Goes through all the controls, not just the edited field, because a bad value can
            // travel. Lower case lets one search find INF, Infinity and NaN alike. A control whose
            // text held a word such as "info" would fail here too.
            for (const Control* control : q.calc.Controls()) {
                std::string text = control->Text;
                // The character is taken as unsigned because tolower is undefined for negative
                // values, which a plain char can have.
                std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) {
                    return static_cast<char>(std::tolower(ch));
                });
                EXPECT_EQ(text.find("inf"), std::string::npos) << control->Name;
                EXPECT_EQ(text.find("nan"), std::string::npos) << control->Name;
            }
            // The settings are checked on their own, since a value could be stored without being
            // shown.
            EXPECT_TRUE(std::isfinite(q.session.settings.MovieLength));
            EXPECT_TRUE(std::isfinite(q.session.settings.QuickSizeMB));
        }
    }
}

}  // namespace
}  // namespace brevolt
