// The time fields of the quick converter: hours, minutes and seconds, minutes, and frames at the
// selected frame rate, kept in step.
#include <cmath>

#include "calc/quick/LengthUnits.h"
#include "calc/quick/QuickC.h"
#include "numtext/DivideDownToLimit.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "numtext/SplitDuration.h"
#include "numtext/TextToNumber.h"

namespace brevolt {
namespace {

constexpr double HoursLimit = 999;
constexpr double MinutesLimit = 99;
constexpr double SecondsLimit = 99.999;
constexpr double LengthLimit = 10000;
constexpr double FramesLimit = 3000000;

}  // namespace

void QuickC::SplitSeconds(double t) {
    // Whole seconds beyond 32 bits, from a hand-edited MovieLength, are clamped to 2147483647.
    const Duration d = SplitDuration(t);
    Time1.Text = IntegerText(d.hours);
    Time2.Text = IntegerText(d.minutes);
    Time3.Text = FormatPattern(d.seconds, "00.00");
}

void QuickC::FramesToTime() {
    const double f = ValueOf(Frames);
    settings.MovieLength = FramesToMinutes(f, FrameRate);
    SplitSeconds(f / FrameRate);
}

void QuickC::MinutesToTime() { SplitSeconds(ValueOf(Min) * 60); }

void QuickC::MinutesToFrames() {
    Frames.Text = NumberText(WholeFrames(ValueOf(Min), FrameRate));
    settings.MovieLength = FramesToMinutes(ValueOf(Frames), FrameRate);
}

std::string QuickC::MinutesText(double m) const {
    if (m == 0) return "0";
    return FloorInt(m) == m ? FormatPattern(m, "#") : FormatPattern(m, "#0.###");
}

void QuickC::TimeToMinutes() {
    const double m = JoinMinutes(ValueOf(Time1), ValueOf(Time2), ValueOf(Time3));
    settings.MovieLength = m;
    Min.Text = MinutesText(m);
}

void QuickC::Limit(Control& field, double limit) {
    if (field.Text.empty()) return;
    double x = LeadingNumber(field);
    DivideDownToLimit(x, limit, separators);
    field.Text = NumberText(x);
}

void QuickC::LimitAbove(Control& field, double limit) {
    if (!field.Text.empty() && LeadingNumber(field) > limit) Limit(field, limit);
}

void QuickC::Whole(Control& field) {
    if (!field.Text.empty()) field.Text = NumberText(FloorInt(ValueOf(field)));
}

void QuickC::PositiveWhole(Control& field) {
    if (!field.Text.empty()) field.Text = NumberText(std::fabs(FloorInt(ValueOf(field))));
}

void QuickC::CleanToWhole(Control& field) {
    if (!field.Text.empty() && !IsNumberText(field))
        field.Text = NumberText(FloorInt(std::fabs(LeadingNumber(field))));
}

void QuickC::FiveDecimals(Control& field) {
    if (field.Text.empty() || ValueOf(field) == 0) return;
    const double v = ValueOf(field);
    const std::string five = FormatPattern(v, "#.#####");
    // A value too small for five decimals leaves no digit in their text: it is rounded to 0.
    if (five.find_first_of("0123456789") == std::string::npos) {
        field.Text = "0";
        return;
    }
    const auto six = TextToNumber(FormatPattern(v, "#.######"), separators);
    if (six.value_or(0) - TextToNumber(five, separators).value_or(0) != 0) field.Text = five;
}

void QuickC::Time1_KeyPress() {
    CleanNumberText(Time1);
    Limit(Time1, HoursLimit);
    Whole(Time1);
}

void QuickC::Time1_KeyUp() {
    CleanNumberText(Time1);
    AbsNumberText(Time1);
    Limit(Time1, HoursLimit);
    Whole(Time1);
    if (Time1.Text.empty()) return;
    TimeToMinutes();
    MinutesToFrames();
}

void QuickC::Time1_MouseDown() {
    NormalizeQuickFields(&Time1);
    Time1_KeyUp();
}

void QuickC::Time2_KeyPress() {
    CleanNumberText(Time2);
    PositiveWhole(Time2);
    Limit(Time2, MinutesLimit);
    Whole(Time2);
}

void QuickC::Time2_KeyUp() {
    Time2_KeyPress();
    if (Time2.Text.empty()) return;
    TimeToMinutes();
    MinutesToFrames();
}

void QuickC::Time2_MouseDown() {
    NormalizeQuickFields(&Time2);
    Time2_KeyUp();
}

void QuickC::Time3_KeyPress() {
    // Unlike hours and minutes, the seconds keep a minus: negative seconds shorten the length.
    CleanNumberText(Time3);
    LimitAbove(Time3, SecondsLimit);
}

void QuickC::Time3_KeyUp() {
    Time3_KeyPress();
    if (Time3.Text.empty()) return;
    TimeToMinutes();
    MinutesToFrames();
}

void QuickC::Time3_MouseDown() {
    NormalizeQuickFields(&Time3);
    Time3_KeyUp();
}

void QuickC::Time3_MouseUp() { LimitAbove(Time3, SecondsLimit); }

void QuickC::Time3_LostFocus() {
    NormalizeQuickFields(nullptr);
    Time3.Text = FormatPattern(ValueOf(Time3), "00.00");
}

void QuickC::Min_KeyPress() {
    CleanNumberText(Min);
    LimitAbove(Min, LengthLimit);
    FiveDecimals(Min);
}

void QuickC::Min_KeyUp() {
    CleanNumberText(Min);
    AbsNumberText(Min);
    LimitAbove(Min, LengthLimit);
    FiveDecimals(Min);
    if (Min.Text.empty()) return;
    MinutesToFrames();
    MinutesToTime();
}

void QuickC::Min_MouseDown() {
    NormalizeQuickFields(&Min);
    Min_KeyUp();
}

void QuickC::Min_MouseUp() { LimitAbove(Min, LengthLimit); }

void QuickC::Min_LostFocus() {
    NormalizeQuickFields(nullptr);
    Min.Text = MinutesText(ValueOf(Min));
}

void QuickC::Frames_Limit() {
    Limit(Frames, FramesLimit);
    Whole(Frames);
}

void QuickC::Frames_KeyUp() {
    CleanToWhole(Frames);
    Limit(Frames, FramesLimit);
    Whole(Frames);
    if (Frames.Text.empty()) return;
    FramesToTime();
    TimeToMinutes();
}

void QuickC::Frames_MouseDown() {
    NormalizeQuickFields(&Frames);
    CleanToWhole(Frames);
    Whole(Frames);
    // Then as KeyUp, whose clean finds a number already.
    Frames_KeyUp();
}

void QuickC::Frames_LostFocus() {
    NormalizeQuickFields(nullptr);
    Frames.Text = NumberText(FloorInt(ValueOf(Frames)));
}

}  // namespace brevolt
