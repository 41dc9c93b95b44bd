// SPDX-License-Identifier: GPL-3.0-or-later
// The hours, minutes and seconds boxes of the video bitrate window, and the way from them back to
// the movie length.
#include "calc/video/BitrateCalc.h"
#include "numtext/Finite.h"
#include "numtext/Rounding.h"

namespace brevolt {

void BitrateCalc::JoinTimeToLength(bool keepTypedSeconds) {
    timeBoxes_.Tidy(keepTypedSeconds);
    // An empty time box counts as nothing.
    double m = Finite(Value(Time1, 0) * 60 + Value(Time2, 0) + Value(Time3, 0) / 60);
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

void BitrateCalc::TimeBox_KeyPress(TextBox& box) {
    timeBoxes_.Guard(box.Text, TimeBoxes::Minus::Kept);
}

void BitrateCalc::TimeBox_KeyUp(TextBox& box) {
    FillTheOthers(nullptr, false);
    timeBoxes_.Guard(box.Text, TimeBoxes::Minus::Dropped);
    // Seconds being typed stay as typed ("12." on the way to "12.5").
    if (!box.Text.empty()) JoinTimeToLength(&box == &Time3);
}

void BitrateCalc::TimeBox_MouseDown(TextBox& box) {
    NormalizeTimeFields(&box);
    TimeBox_KeyUp(box);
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
