// The hours, minutes and seconds boxes of the video bitrate window, and the way from them back to
// the movie length.
#include <algorithm>
#include <cmath>

#include "calc/video/BitrateCalc.h"
#include "numtext/DivideDownToLimit.h"
#include "numtext/Finite.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"

namespace brevolt {
namespace {

constexpr double HoursLimit = 999;
constexpr double MinutesLimit = 99;
constexpr double SecondsLimit = 99.999;

// Whole seconds or minutes to carry; a pasted value beyond 32 bits carries the most that fits.
std::int32_t WholeUnits(double value) {
    return *RoundHalfEven(std::clamp(value, -2147483648.0, 2147483647.0), IntWidth::Bits32);
}

}  // namespace

double BitrateCalc::TimeBoxValue(const Control& box) const {
    // An empty time box counts as nothing.
    return Value(box, 0);
}

void BitrateCalc::TidyTimeBoxes(bool keepTypedSeconds) {
    for (TextBox* box : {&Time1, &Time2})
        if (!box->Text.empty()) box->Text = NumberText(FloorInt(LeadingNumber(*box)));
    if (!Time3.Text.empty() && !(keepTypedSeconds && IsNumberText(Time3)))
        Time3.Text = NumberText(LeadingNumber(Time3));
}

void BitrateCalc::JoinTimeToLength(bool keepTypedSeconds) {
    TidyTimeBoxes(keepTypedSeconds);
    double m = Finite(TimeBoxValue(Time1) * 60 + TimeBoxValue(Time2) + TimeBoxValue(Time3) / 60);
    settings.MovieLength = m;
    if (m == 0) {
        MLength.Text = "1";
        settings.MovieLength = 1;
        m = 1;
        Time2.Text = "1";
    }
    MLength.Text = FloorInt(m) == m ? FormatPattern(m, "#") : FormatPattern(m, "#0.###");
    ShowVideoBitrate(FieldBitrate());
}

void BitrateCalc::CarryInto(Control& box, double amount) {
    box.Text = NumberText(TimeBoxValue(box) + amount);
}

void BitrateCalc::NormalizeTimeFields(const Control* exempt) {
    TidyTimeBoxes(false);
    if (exempt != &Time1 && Time1.Text.empty()) Time1.Text = "0";
    const auto carryMinutes = [this] {
        if (TimeBoxValue(Time2) > 60) {
            const std::int32_t n = WholeUnits(TimeBoxValue(Time2));
            CarryInto(Time1, n / 60);
            Time2.Text = IntegerText(n % 60);
        }
    };
    if (exempt != &Time2) {
        if (Time2.Text.empty()) Time2.Text = "0";
        carryMinutes();
    }
    if (exempt != &Time3) {
        if (Time3.Text.empty()) Time3.Text = "0";
        if (TimeBoxValue(Time3) > 60) {
            // Rounded to whole seconds: the fraction of a second is dropped.
            const std::int32_t n = WholeUnits(TimeBoxValue(Time3));
            CarryInto(Time2, n / 60);
            Time3.Text = IntegerText(n % 60);
            carryMinutes();
        }
    }
}

void BitrateCalc::LimitWholeBox(Control& box, double limit) {
    if (!box.Text.empty()) {
        double v = LeadingNumber(box);
        DivideDownToLimit(v, limit, separators);
        box.Text = NumberText(v);
    }
    if (!box.Text.empty()) box.Text = NumberText(FloorInt(Value(box, 0)));
}

void BitrateCalc::LimitSeconds() {
    if (!Time3.Text.empty() && LeadingNumber(Time3) > SecondsLimit) {
        double v = LeadingNumber(Time3);
        DivideDownToLimit(v, SecondsLimit, separators);
        Time3.Text = NumberText(v);
    }
}

void BitrateCalc::Time1_KeyPress() {
    CleanNumberText(Time1);
    LimitWholeBox(Time1, HoursLimit);
}

void BitrateCalc::Time1_KeyUp() {
    FillTheOthers(nullptr, false);
    CleanNumberText(Time1);
    AbsNumberText(Time1);
    LimitWholeBox(Time1, HoursLimit);
    if (!Time1.Text.empty()) JoinTimeToLength();
}

void BitrateCalc::Time1_MouseDown() {
    NormalizeTimeFields(&Time1);
    Time1_KeyUp();
}

void BitrateCalc::Time2_KeyPress() {
    CleanNumberText(Time2);
    if (!Time2.Text.empty()) Time2.Text = NumberText(std::fabs(FloorInt(Value(Time2, 0))));
    LimitWholeBox(Time2, MinutesLimit);
}

void BitrateCalc::Time2_KeyUp() {
    FillTheOthers(nullptr, false);
    Time2_KeyPress();
    if (!Time2.Text.empty()) JoinTimeToLength();
}

void BitrateCalc::Time2_MouseDown() {
    NormalizeTimeFields(&Time2);
    Time2_KeyUp();
}

void BitrateCalc::Time3_KeyPress() {
    // Unlike hours and minutes, the seconds keep a minus: negative seconds shorten the length.
    CleanNumberText(Time3);
    LimitSeconds();
}

void BitrateCalc::Time3_KeyUp() {
    FillTheOthers(nullptr, false);
    Time3_KeyPress();
    if (!Time3.Text.empty()) JoinTimeToLength(true);
}

void BitrateCalc::Time3_MouseDown() {
    NormalizeTimeFields(&Time3);
    FillTheOthers(nullptr, false);
    Time3_KeyPress();
    if (!Time3.Text.empty()) JoinTimeToLength();
}

void BitrateCalc::Time3_MouseUp() { LimitSeconds(); }

void BitrateCalc::TimeBox_LostFocus() {
    NormalizeTimeFields(nullptr);
    JoinTimeToLength();
}

void BitrateCalc::Time3_LostFocus() {
    NormalizeTimeFields(nullptr);
    JoinTimeToLength();
    Time3.Text = FormatPattern(TimeBoxValue(Time3), "00.00");
}

}  // namespace brevolt
