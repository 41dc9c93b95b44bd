// The hours, minutes and seconds boxes of the video bitrate window, and the way from them back to
// the movie length.
#include "calc/video/BitrateCalc.h"
#include "numtext/Finite.h"
#include "numtext/Rounding.h"

namespace brevolt {

double BitrateCalc::TimeBoxValue(const Control& box) const {
    // An empty time box counts as nothing.
    return Value(box, 0);
}

void BitrateCalc::JoinTimeToLength(bool keepTypedSeconds) {
    timeBoxes_.Tidy(keepTypedSeconds);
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

void BitrateCalc::NormalizeTimeFields(const Control* exempt) {
    timeBoxes_.Normalize(exempt ? &exempt->Text : nullptr);
}

void BitrateCalc::Time1_KeyPress() { timeBoxes_.GuardHours(TimeBoxes::Minus::Kept); }

void BitrateCalc::Time1_KeyUp() {
    FillTheOthers(nullptr, false);
    timeBoxes_.GuardHours(TimeBoxes::Minus::Dropped);
    if (!Time1.Text.empty()) JoinTimeToLength();
}

void BitrateCalc::Time1_MouseDown() {
    NormalizeTimeFields(&Time1);
    Time1_KeyUp();
}

void BitrateCalc::Time2_KeyPress() { timeBoxes_.GuardMinutes(); }

void BitrateCalc::Time2_KeyUp() {
    FillTheOthers(nullptr, false);
    Time2_KeyPress();
    if (!Time2.Text.empty()) JoinTimeToLength();
}

void BitrateCalc::Time2_MouseDown() {
    NormalizeTimeFields(&Time2);
    Time2_KeyUp();
}

void BitrateCalc::Time3_KeyPress() { timeBoxes_.GuardSeconds(); }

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

void BitrateCalc::Time3_MouseUp() { timeBoxes_.LimitSeconds(); }

void BitrateCalc::TimeBox_LostFocus() {
    NormalizeTimeFields(nullptr);
    JoinTimeToLength();
}

void BitrateCalc::Time3_LostFocus() {
    NormalizeTimeFields(nullptr);
    JoinTimeToLength();
    timeBoxes_.ShowSeconds();
}

}  // namespace brevolt
