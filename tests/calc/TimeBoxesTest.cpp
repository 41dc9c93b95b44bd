// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "CalcSession.h"
#include "calc/quick/QuickC.h"

namespace brevolt {
namespace {

// Checks how the hours, minutes and seconds boxes limit what is typed and carry what overflows, in
// two windows that must behave alike. The enumerators index Boxes::time, so their order must match
// the order in which the Windows table lists the boxes. Each row builds a Driven, which opens the
// window in its own session, applies the edits through the simulated user and reads back the text
// of a box. One test looks while the box still has the focus, the other after Tab has left it.
enum Box { Hours, Minutes, Seconds };

// A window's hours, minutes and seconds boxes, and a field whose keys leave them alone, to leave
// them for.
struct Boxes {
    // Points into a window that the session opened; Boxes owns nothing, so it must not be used
    // after its session.
    std::array<TextBox*, 3> time;
    Control* elsewhere;
};

// Every table runs against each window that shows a length as hours, minutes and seconds.
struct Window {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    Boxes (*open)(test::CalcSession&);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Window.
void PrintTo(const Window& window, std::ostream* out) { *out << window.name; }

const Window Windows[] = {
    {"VideoBitrate",
     [](test::CalcSession& session) {
         BitrateCalc& w = session.Open<BitrateCalc>();
         return Boxes{{&w.Time1, &w.Time2, &w.Time3}, &w.Extra};
     }},
    {"QuickConvert",
     [](test::CalcSession& session) {
         QuickC& w = session.Open<QuickC>();
         return Boxes{{&w.Time1, &w.Time2, &w.Time3}, &w.GB};
     }},
};

// One edit: a click into the box, its text deleted key by key, the text typed, then `inFront`
// typed at its start.
struct Edit {
    Box box;
    const char* text;
    // Left empty, nothing is typed in front.
    const char* inFront = "";
};

// The window opened on the default settings, edited as a person does.
struct Driven {
    explicit Driven(const Window& window) : boxes(window.open(session)) {}

    void Apply(const Edit& edit) {
        session.user.Click(*boxes.time[edit.box]);
        session.user.Clear();
        session.user.Type(edit.text);
        // The 0 is the place to type at: after the text 3, an inFront of - offers the box -3.
        if (*edit.inFront) session.user.Type(edit.inFront, 0);
    }
    const std::string& Shown(Box box) const { return boxes.time[box]->Text; }

    // Must stay declared before boxes: members are initialised in this order, and the constructor
    // opens the window in the session.
    test::CalcSession session;
    Boxes boxes;
};

class TimeBoxesOf : public testing::TestWithParam<Window> {};

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Windows, TimeBoxesOf, testing::ValuesIn(Windows),
                         [](const auto& run) { return std::string(run.param.name); });

TEST_P(TimeBoxesOf, TypingKeepsEachBoxWithinItsLimit) {
    struct Case {
        const char* name;
        Edit edit;
        const char* shown;
    };
    // Hours and minutes lose the digit that breaks the limit, while seconds move their point one
    // place left: 123 becomes 12.3. Only the seconds box keeps a minus.
    const std::vector<Case> cases = {
        {"hours up to 999 stay", {Hours, "999"}, "999"},
        {"a thousand hours lose their last digit", {Hours, "1000"}, "100"},
        {"a fourth digit of hours is cut", {Hours, "1234"}, "123"},
        {"a point typed into hours is dropped", {Hours, "2."}, "2"},
        {"a minus before the hours is dropped", {Hours, "3", "-"}, "3"},
        {"minutes up to 99 stay", {Minutes, "99"}, "99"},
        {"a hundred minutes lose their last digit", {Minutes, "100"}, "10"},
        {"a third digit of minutes is cut", {Minutes, "150"}, "15"},
        {"a minus before the minutes is dropped", {Minutes, "5", "-"}, "5"},
        {"seconds up to 99.999 stay", {Seconds, "99.999"}, "99.999"},
        {"seconds above 99.999 move their point", {Seconds, "99.9991"}, "9.99991"},
        {"a third digit of seconds moves their point", {Seconds, "123"}, "12.3"},
        {"seconds keep every decimal while typed", {Seconds, "5.123456"}, "5.123456"},
        {"a minus before the seconds is kept", {Seconds, "5", "-"}, "-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driven w(GetParam());
        w.Apply(c.edit);
        EXPECT_EQ(w.Shown(c.edit.box), c.shown);
    }
}

// Left with Tab for a field whose keys leave the time boxes alone.
TEST_P(TimeBoxesOf, LeavingABoxCarriesAndShowsTheSecondsWithTwoDecimals) {
    struct Case {
        const char* name;
        std::vector<Edit> edits;
        const char *hours, *minutes, *seconds;
    };
    // The window starts at 1:40:00, so 75 minutes make 1 h + 1 h 15 min. Only values above 60
    // carry, which lets 60 stay. 75.5 seconds round to 76 first and leave 16, not 15.5.
    const std::vector<Case> cases = {
        {"minutes above 60 carry", {{Minutes, "75"}}, "2", "15", "0"},
        {"sixty minutes stay", {{Minutes, "60"}, {Seconds, "0"}}, "1", "60", "00.00"},
        {"sixty seconds stay", {{Minutes, "40"}, {Seconds, "60"}}, "1", "40", "60.00"},
        {"seconds above 60 carry", {{Minutes, "40"}, {Seconds, "61"}}, "1", "41", "01.00"},
        {"seconds with a fraction carry", {{Seconds, "75.25"}}, "1", "41", "15.00"},
        {"seconds are rounded before they carry",
         {{Minutes, "40"}, {Seconds, "75.5"}},
         "1",
         "41",
         "16.00"},
        {"seconds carry into sixty minutes",
         {{Minutes, "59"}, {Seconds, "61"}},
         "1",
         "60",
         "01.00"},
        {"seconds carry into minutes that carry",
         {{Minutes, "60"}, {Seconds, "61"}},
         "2",
         "1",
         "01.00"},
        {"seconds shown with two decimals", {{Seconds, "5.123456"}}, "1", "40", "05.12"},
        {"emptied hours become 0", {{Hours, ""}}, "0", "40", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driven w(GetParam());
        for (const Edit& edit : c.edits) w.Apply(edit);
        // An edit before the last one was already left by the click of the next Apply; this leaves
        // the last.
        w.session.user.Tab(*w.boxes.elsewhere);
        EXPECT_EQ(w.Shown(Hours), c.hours);
        EXPECT_EQ(w.Shown(Minutes), c.minutes);
        EXPECT_EQ(w.Shown(Seconds), c.seconds);
    }
}

}  // namespace
}  // namespace brevolt
