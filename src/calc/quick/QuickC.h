// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "calc/Calculator.h"
#include "calc/TimeBoxes.h"
#include "calc/VideoSystems.h"
#include "calc/quick/LengthFields.h"
#include "calc/quick/SizeFields.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The quick converter: one size in GB, MB, KB and bytes, and one duration as hours, minutes and
// seconds, as minutes and as frames at the selected video system's rate.
class QuickC : public Calculator {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "QuickC";
    QuickC(WindowRegistry& registry, Settings& record, const Separators& regional);

    void Form_Load() override;
    bool TakesMediaFile() const override { return true; }
    // The size in bytes, and the length in minutes.
    std::vector<std::string> Form_MediaFile(const MediaFacts& file) override;

    Shape WindowBorder{*this, "WindowBorder", {36, 36, 4980, 2496}, {64, 64, 64}, 3};

    Frame SizeFrame{*this, "SizeFrame", {120, 120, 4812, 972}, "Bytes / KB's / MB's / GB's"};
    TextBox GB{*this, "GB", {120, 240, 1812, 288}, "Text1", &SizeFrame};
    Label GBUnit{*this, "GBUnit", {1992, 276, 420, 252}, "GB", &SizeFrame};
    TextBox MB{*this, "MB", {120, 600, 1812, 288}, "Text2", &SizeFrame};
    Label MBUnit{*this, "MBUnit", {1992, 636, 420, 252}, "MB", &SizeFrame};
    TextBox KB{*this, "KB", {2520, 240, 1812, 288}, "Text3", &SizeFrame};
    Label KBUnit{*this, "KBUnit", {4392, 276, 360, 252}, "KB", &SizeFrame};
    TextBox B{*this, "B", {2520, 600, 1812, 288}, "Text4", &SizeFrame};
    Label BUnit{*this, "BUnit", {4392, 636, 360, 252}, "B", &SizeFrame};

    Frame TimeFrame{*this, "TimeFrame", {120, 1200, 4812, 1212}, "Time / Frames"};
    TextBox Time1{*this, "Time1", {120, 240, 330, 288}, "1", &TimeFrame};
    Label MinutesSeparator{*this, "MinutesSeparator", {480, 276, 90, 252}, ":", &TimeFrame};
    TextBox Time2{*this, "Time2", {600, 240, 330, 288}, "40", &TimeFrame};
    Label SecondsSeparator{*this, "SecondsSeparator", {960, 276, 90, 252}, ":", &TimeFrame};
    TextBox Time3{*this, "Time3", {1080, 240, 576, 288}, "00.00", &TimeFrame};
    Label TimeCaption{*this, "TimeCaption", {1716, 276, 972, 252}, "Hr:Min:Sec", &TimeFrame};
    TextBox Min{*this, "Min", {840, 720, 816, 288}, "100", &TimeFrame};
    Label MinUnit{*this, "MinUnit", {1716, 756, 600, 252}, "min", &TimeFrame};
    TextBox Frames{*this, "Frames", {2760, 240, 1212, 288}, "150000", &TimeFrame};
    Label FramesUnit{*this, "FramesUnit", {4032, 276, 720, 252}, "Frames", &TimeFrame};
    OptionArray System{*this,
                       "System",
                       {{2760, 720, 612, 252}, {3480, 600, 1212, 252}, {3480, 840, 1212, 252}},
                       VideoSystemCaptions(),
                       &TimeFrame};

  private:
    // The size fields from QuickSizeMB, as they are, without limits or tidying.
    void FillSizeFields();
    // Each recomputes the size fields from the one it names and stores the MB in QuickSizeMB.
    void RecalcFromB();
    void RecalcFromKB();
    void RecalcFromMB();
    void RecalcFromGB();
    // Large values without their exponent and with one decimal at most, whole values without a
    // decimal point, in every size field but the source, whose text stays as typed.
    void TidySizeFields(const Control& source);

    // Runs the conversions over the time fields, shows what they wrote and stores the length.
    void RecomputeLength(std::span<const LengthOp> ops);
    // Tidies the time fields, carries minutes and seconds above 60 and fills the empty fields
    // with 0; `entered` (the time field the mouse went down in, or none) is neither filled nor
    // carried from.
    void NormalizeQuickFields(const Control* entered);

    // The rate of the selected video system, in frames per second.
    double frameRate_ = 0;

    void RecalcSizes(TextBox& source);
    SizeUnit UnitOf(const Control& field) const;
    TextBox& FieldOf(SizeUnit unit);
    void SizeField_MouseDown(void (QuickC::*recalcFrom)());
    void Field_LostFocus();

    // Each bound to the three time boxes.
    void TimeBox_KeyPress(TextBox& box);
    void TimeBox_KeyUp(TextBox& box);
    void TimeBox_MouseDown(TextBox& box);
    void Time3_MouseUp();
    void Time3_LostFocus();
    void Min_KeyPress();
    void Min_KeyUp();
    void Min_MouseDown();
    void Min_MouseUp();
    void Min_LostFocus();
    // KeyPress and MouseUp of Frames: within its limit and whole.
    void Frames_Limit();
    void Frames_KeyUp();
    void Frames_MouseDown();
    void Frames_LostFocus();
    void System_Click(int index);

    // The steps of the fields, each of which leaves an empty field alone.
    void CleanToWhole(Control& field);
    void FiveDecimals(Control& field);

    WorkingSheet SizeWorking() const;
    WorkingSheet LengthWorking() const;

    // The conversions that gave the fields their values, for their working; no size conversion
    // after a size field was emptied.
    std::optional<SizeChain> sizeWorking_;
    LengthChain lengthWorking_;
    TimeBoxes timeBoxes_{Time1.Text, Time2.Text, Time3.Text, separators};
};

}  // namespace brevolt
