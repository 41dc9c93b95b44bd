// SPDX-License-Identifier: GPL-3.0-or-later
// The time fields of the quick converter: hours, minutes and seconds, minutes, and frames at the
// selected frame rate, kept in step.
#include <cmath>

#include "calc/quick/LengthFields.h"
#include "calc/quick/LengthSheet.h"
#include "calc/quick/QuickC.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "numtext/TextToNumber.h"

namespace brevolt {

// Keeps hours, minutes and seconds, the length in minutes and the frames in step. The handlers
// first clean and limit the edited text, then call RecomputeLength with the list of conversions
// that starts from their field. It hands all five fields to ConvertLength, writes the returned
// texts back and keeps the chain for LengthWorking. An empty source stops before the conversion,
// so the other fields keep their values until the normalizer fills the gap.
void QuickC::RecomputeLength(std::span<const LengthOp> ops) {
    const auto field = [this](const Control& box) { return LengthField{ValueOf(box), box.Text}; };
    const LengthFields fields{.hours = field(Time1),
                              .minutes = field(Time2),
                              .seconds = field(Time3),
                              .length = field(Min),
                              .frames = field(Frames)};
    lengthWorking_ = ConvertLength(ops, fields, frameRate_, separators);
    const LengthFields& f = lengthWorking_.fields;
    Time1.Text = f.hours.text;
    Time2.Text = f.minutes.text;
    Time3.Text = f.seconds.text;
    Min.Text = f.length.text;
    Frames.Text = f.frames.text;
    // Not every run yields a length to store; without one the setting keeps its value.
    if (f.stored) settings.MovieLength = *f.stored;
}

WorkingSheet QuickC::LengthWorking() const {
    WorkingSheet sheet = LengthSheet(lengthWorking_, separators);
    // The normalizer carries and fills the time fields without a conversion: they show the same
    // length in other words.
    sheet.shownAs = LengthShownText(Time1.Text, Time2.Text, Time3.Text, Min.Text, Frames.Text);
    return sheet;
}

// Only text that is not a number is replaced, by the whole part of its leading number without the
// sign. A number with decimals passes through, which is why callers apply WholeNumberText
// afterwards.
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
    // Five and six decimals are compared to see whether the text needs cutting: 90.1234567 gives
    // 90.12346 against 90.123457 and is replaced, while 90.25 gives the same value twice and stays
    // as typed.
    const auto six = TextToNumber(FormatPattern(v, "#.######"), separators);
    if (six.value_or(0) - TextToNumber(five, separators).value_or(0) != 0) field.Text = five;
}

// A minus is tolerated while the key goes down and dropped on KeyUp, before the value is used.
void QuickC::TimeBox_KeyPress(TextBox& box) { timeBoxes_.Guard(box.Text, TimeBoxes::Minus::Kept); }

void QuickC::TimeBox_KeyUp(TextBox& box) {
    timeBoxes_.Guard(box.Text, TimeBoxes::Minus::Dropped);
    if (box.Text.empty()) return;
    RecomputeLength(FromTime);
}

// The box itself is left out of the normalizing, so an empty one stays empty and TimeBox_KeyUp
// then converts nothing.
void QuickC::TimeBox_MouseDown(TextBox& box) {
    NormalizeQuickFields(&box);
    TimeBox_KeyUp(box);
}

void QuickC::Time3_MouseUp() { timeBoxes_.LimitSeconds(); }

void QuickC::Time3_LostFocus() {
    NormalizeQuickFields(nullptr);
    // Comes after the normalizer, which may have carried or filled the seconds.
    timeBoxes_.ShowSeconds();
}

void QuickC::Min_KeyPress() {
    CleanNumberText(Min);
    LimitNumberTextAbove(Min, LengthMinutesLimit);
    FiveDecimals(Min);
}

void QuickC::Min_KeyUp() {
    CleanNumberText(Min);
    // The sign goes before the limit is applied, so that a large negative entry is limited by its
    // size too.
    AbsNumberText(Min);
    LimitNumberTextAbove(Min, LengthMinutesLimit);
    FiveDecimals(Min);
    if (Min.Text.empty()) return;
    RecomputeLength(FromMinutes);
}

void QuickC::Min_MouseDown() {
    NormalizeQuickFields(&Min);
    Min_KeyUp();
}

void QuickC::Min_MouseUp() { LimitNumberTextAbove(Min, LengthMinutesLimit); }

void QuickC::Min_LostFocus() {
    NormalizeQuickFields(nullptr);
    // An empty field already reads 0 here, because the normalizer ran first.
    Min.Text = MinutesText(ValueOf(Min), separators);
}

void QuickC::Frames_Limit() {
    LimitNumberText(Frames, LengthFramesLimit);
    WholeNumberText(Frames);
}

// The text is made a number, then limited, then made whole, so the conversion starts from a whole
// count within the limit.
void QuickC::Frames_KeyUp() {
    CleanToWhole(Frames);
    LimitNumberText(Frames, LengthFramesLimit);
    WholeNumberText(Frames);
    if (Frames.Text.empty()) return;
    RecomputeLength(FromFrames);
}

void QuickC::Frames_MouseDown() {
    NormalizeQuickFields(&Frames);
    CleanToWhole(Frames);
    WholeNumberText(Frames);
    // Then as KeyUp, whose clean finds a number already.
    Frames_KeyUp();
}

void QuickC::Frames_LostFocus() {
    NormalizeQuickFields(nullptr);
    // Written anew from its value, so the field ends as a plain whole number whatever form was
    // typed.
    Frames.Text = NumberText(FloorInt(ValueOf(Frames)));
}

}  // namespace brevolt
