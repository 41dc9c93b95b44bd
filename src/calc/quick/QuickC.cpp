// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/quick/QuickC.h"

#include <utility>

#include "calc/VideoSystems.h"

namespace brevolt {

QuickC::QuickC(WindowRegistry& registry, Settings& record, const Separators& regional)
    : Calculator(registry, record, regional, Context, "Brevolt : Quick Convert", 5064, 2688) {
    WindowBorder.look.strokeStyle = Stroke::Dashed;
    for (TextBox* box : {&Time1, &Time2, &Time3}) box->look.align = Align::Center;
    for (TextBox* box : {&Min, &Frames}) box->look.align = Align::Right;
    for (Label* separator : {&MinutesSeparator, &SecondsSeparator})
        separator->look.align = Align::Center;

    const std::pair<TextBox*, Label*> labelled[] = {
        {&GB, &GBUnit},         {&MB, &MBUnit},   {&KB, &KBUnit},         {&B, &BUnit},
        {&Time1, &TimeCaption}, {&Min, &MinUnit}, {&Frames, &FramesUnit},
    };
    for (auto [field, label] : labelled) field->Label = label;
    GB.AccessibleName = "GB";
    MB.AccessibleName = "MB";
    KB.AccessibleName = "KB";
    B.AccessibleName = "B";
    Time1.AccessibleName = "Hours";
    Time2.AccessibleName = "Minutes";
    Time3.AccessibleName = "Seconds";
    Min.AccessibleName = "Length (min)";
    Frames.AccessibleName = "Frames";
    // Every field is a result of the others.
    for (TextBox* size : {&GB, &MB, &KB, &B}) size->Working = [this] { return SizeWorking(); };
    for (TextBox* length : {&Time1, &Time2, &Time3, &Min, &Frames})
        length->Working = [this] { return LengthWorking(); };

    const std::pair<TextBox*, void (QuickC::*)()> sizes[] = {
        {&B, &QuickC::RecalcFromB},
        {&KB, &QuickC::RecalcFromKB},
        {&MB, &QuickC::RecalcFromMB},
        {&GB, &QuickC::RecalcFromGB},
    };
    for (const auto& [field, recalc] : sizes) {
        for (Event e : {Event::KeyPress, Event::KeyUp, Event::MouseUp}) On(*field, e, recalc);
        On(*field, Event::MouseDown,
           [this, recalcFrom = recalc] { SizeField_MouseDown(recalcFrom); });
        On(*field, Event::LostFocus, &QuickC::Field_LostFocus);
    }

    for (TextBox* box : {&Time1, &Time2, &Time3}) {
        On(*box, Event::KeyPress, [this, box] { TimeBox_KeyPress(*box); });
        On(*box, Event::KeyUp, [this, box] { TimeBox_KeyUp(*box); });
        On(*box, Event::MouseDown, [this, box] { TimeBox_MouseDown(*box); });
    }
    On(Time1, Event::LostFocus, &QuickC::Field_LostFocus);
    On(Time2, Event::LostFocus, &QuickC::Field_LostFocus);
    On(Time3, Event::MouseUp, &QuickC::Time3_MouseUp);
    On(Time3, Event::LostFocus, &QuickC::Time3_LostFocus);
    On(Min, Event::KeyPress, &QuickC::Min_KeyPress);
    On(Min, Event::KeyUp, &QuickC::Min_KeyUp);
    On(Min, Event::MouseDown, &QuickC::Min_MouseDown);
    On(Min, Event::MouseUp, &QuickC::Min_MouseUp);
    On(Min, Event::LostFocus, &QuickC::Min_LostFocus);
    On(Frames, Event::KeyPress, &QuickC::Frames_Limit);
    On(Frames, Event::KeyUp, &QuickC::Frames_KeyUp);
    On(Frames, Event::MouseDown, &QuickC::Frames_MouseDown);
    On(Frames, Event::MouseUp, &QuickC::Frames_Limit);
    On(Frames, Event::LostFocus, &QuickC::Frames_LostFocus);
    On(System, Event::Click, &QuickC::System_Click);
}

void QuickC::Form_Load() {
    const int system = VideoSystemOption(settings.VideoSystem);
    // The rate comes first, since RecomputeLength converts with it.
    frameRate_ = FrameRateOf(system);
    FillSizeFields();
    Min.Text = NumberText(settings.MovieLength);
    RecomputeLength(OnOpening);
    // Selected last, when the rate and the fields already belong to this system.
    System.Select(system);
}

std::vector<std::string> QuickC::Form_MediaFile(const MediaFacts& file) {
    std::vector<std::string> notes;
    // A double holds whole byte counts exactly up to 2^53, far beyond usual file sizes.
    EnterText(B, NumberText(static_cast<double>(file.size)));
    // The notes are passed along to be added to, and go back to the caller as they are.
    EnterFileLength(Min, file, notes);
    return notes;
}

void QuickC::Field_LostFocus() { NormalizeQuickFields(nullptr); }

void QuickC::NormalizeQuickFields(const Control* entered) {
    // The time boxes are told apart by the address of their text, so the entered control is passed
    // on as that address, or null for none.
    timeBoxes_.Normalize(entered ? &entered->Text : nullptr);
    // One empty size field sets all four to 0, since the others would otherwise show a size that
    // the empty one does not. The length fields below are filled one by one.
    if (B.Text.empty() || KB.Text.empty() || MB.Text.empty() || GB.Text.empty())
        for (TextBox* box : {&B, &KB, &MB, &GB}) box->Text = "0";
    // The field being entered may stay empty, so that typing can start in it without a 0 in the
    // way.
    if (entered != &Min && Min.Text.empty()) Min.Text = "0";
    if (entered != &Frames && Frames.Text.empty()) Frames.Text = "0";
}

void QuickC::System_Click(int index) {
    // Set before the recomputation, which would otherwise count the frames at the previous rate.
    frameRate_ = FrameRateOf(index);
    settings.VideoSystem = static_cast<std::int16_t>(index);
    // Min is refilled when it loses the focus; should the click come first, Frames waits.
    if (!Min.Text.empty()) RecomputeLength(AtNewRate);
}

}  // namespace brevolt
