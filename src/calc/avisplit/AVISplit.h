// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "calc/Calculator.h"
#include "calc/VideoSystems.h"
#include "calc/avisplit/FileCuts.h"
#include "calc/avisplit/SplitSheet.h"

namespace brevolt {

// The AVI splitting calculator: which frame ranges to delete, in one copy of the AVI per segment,
// to cut it into two or three segments of chosen sizes on keyframes; with the movie's duration and
// keyframe count.
class AVISplit : public Calculator {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "AVISplit";
    AVISplit(WindowRegistry& registry, Settings& record, const Separators& regional);

    void Form_Load() override;
    bool TakesMediaFile() const override { return true; }
    // The video system of the file's frame rate, the AVI size, the frame count, and the keyframe
    // interval that spans the file's largest gap between keyframes.
    std::vector<std::string> Form_MediaFile(const MediaFacts& file) override;

    Shape WindowBorder{*this, "WindowBorder", {30, 30, 5124, 3576}, {0, 128, 0}, 3};

    Frame GeneralSettingsFrame{
        *this, "GeneralSettingsFrame", {120, 120, 2412, 2052}, "General Settings"};
    Label AVIsizeCaption{
        *this, "AVIsizeCaption", {120, 240, 1260, 240}, "AVI Size (MB):", &GeneralSettingsFrame};
    TextBox AVIsize{*this, "AVIsize", {1440, 240, 852, 240}, "1300", &GeneralSettingsFrame};
    Label FramesCaption{
        *this, "FramesCaption", {120, 480, 1260, 240}, "Total Frames:", &GeneralSettingsFrame};
    TextBox Frames{*this, "Frames", {1440, 480, 852, 240}, "150000", &GeneralSettingsFrame};
    Label SegsCaption{
        *this, "SegsCaption", {30, 720, 1350, 240}, "No. of Segments:", &GeneralSettingsFrame};
    OptionArray Segs{*this,
                     "Segs",
                     {{1440, 720, 420, 240}, {1920, 720, 420, 240}},
                     {"2", "3"},
                     &GeneralSettingsFrame};
    Label SegmentNoCaption{
        *this, "SegmentNoCaption", {120, 1020, 1200, 240}, "Segment No:", &GeneralSettingsFrame};
    Label SizeCaption{
        *this, "SizeCaption", {1440, 1020, 852, 240}, "Size (MB):", &GeneralSettingsFrame};
    Label SizeRow1Caption{
        *this, "SizeRow1Caption", {120, 1260, 1200, 240}, "#1", &GeneralSettingsFrame};
    TextBox Size1{*this, "Size1", {1440, 1260, 852, 240}, "650", &GeneralSettingsFrame};
    Label SizeRow2Caption{
        *this, "SizeRow2Caption", {120, 1500, 1200, 240}, "#2", &GeneralSettingsFrame};
    TextBox Size2{*this, "Size2", {1440, 1500, 852, 240}, "650", &GeneralSettingsFrame};
    Label SegNo3Lab{*this, "SegNo3Lab", {120, 1740, 1200, 240}, "#3", &GeneralSettingsFrame};
    TextBox Size3{*this, "Size3", {1440, 1740, 852, 240}, "", &GeneralSettingsFrame};

    Frame CodecSettingsFrame{
        *this, "CodecSettingsFrame", {2640, 120, 2412, 1332}, "DVD/Codec Settings"};
    Label SystemCaption{
        *this, "SystemCaption", {120, 240, 780, 240}, "System:", &CodecSettingsFrame};
    OptionArray System{*this,
                       "System",
                       {{960, 240, 1380, 240}, {960, 480, 1380, 240}, {960, 720, 1380, 240}},
                       VideoSystemCaptions(),
                       &CodecSettingsFrame};
    Label KeyFsCaption{
        *this, "KeyFsCaption", {120, 960, 1260, 240}, "Keyframe every:", &CodecSettingsFrame};
    TextBox KeyFs{*this, "KeyFs", {1440, 960, 372, 240}, "10", &CodecSettingsFrame};
    Label KeyFsUnit{*this, "KeyFsUnit", {1860, 960, 480, 240}, "sec", &CodecSettingsFrame};

    Label DurationCaption{*this, "DurationCaption", {2640, 1440, 840, 195}, "Duration:"};
    Label Time1{*this, "Time1", {3480, 1440, 300, 195}, "1"};
    Label HoursUnit{*this, "HoursUnit", {3800, 1440, 150, 195}, "h"};
    Label Time2{*this, "Time2", {3960, 1440, 300, 195}, "40"};
    Label MinutesUnit{*this, "MinutesUnit", {4280, 1440, 200, 195}, "m"};
    Label Time3{*this, "Time3", {4500, 1440, 470, 195}, "00.00"};
    Label SecondsUnit{*this, "SecondsUnit", {5000, 1440, 110, 195}, "s"};
    Label KeyFrCaption{*this, "KeyFrCaption", {2640, 1635, 1140, 225}, "Keyframes:"};
    Label KeyFr{*this, "KeyFr", {3840, 1635, 1200, 225}, "600"};

    Shape NoteTopRule{*this, "NoteTopRule", {2520, 1860, 2532, 60}, {0, 64, 0}, 1};
    Label KeyframeNote{
        *this, "KeyframeNote", {2520, 1920, 2532, 216}, "*For DivX without  scene detection*"};
    Shape NoteBottomRule{*this, "NoteBottomRule", {2520, 2136, 2532, 60}, {0, 64, 0}, 1};

    Shape DeletionTableBorder{*this, "DeletionTableBorder", {120, 2220, 4932, 1332}, {0, 0, 0}, 1};
    Shape HeadingRule{*this, "HeadingRule", {120, 2490, 4932, 30}, {0, 0, 0}, 1};
    Shape ColumnHeadingRule{*this, "ColumnHeadingRule", {120, 2740, 4932, 30}, {0, 0, 0}, 1};
    Shape SegmentColumnRule{*this, "SegmentColumnRule", {960, 2220, 15, 1332}, {0, 0, 0}, 1};
    Shape RangesColumnRule{*this, "RangesColumnRule", {3030, 2505, 15, 1047}, {0, 0, 0}, 1};
    Label TableSegmentCaption{*this, "TableSegmentCaption", {150, 2280, 780, 210}, "Segment"};
    Label DeleteRangesCaption{*this,
                              "DeleteRangesCaption",
                              {1020, 2280, 3960, 210},
                              "Select and DELETE indicated frame ranges:"};
    Label TableNoCaption{*this, "TableNoCaption", {408, 2550, 500, 180}, "No:"};
    Label FirstStartCaption{*this, "FirstStartCaption", {990, 2550, 1000, 180}, "Selection Start"};
    Label FirstEndCaption{*this, "FirstEndCaption", {2050, 2550, 960, 180}, "Selection End"};
    Label SecondStartCaption{
        *this, "SecondStartCaption", {3090, 2550, 1000, 180}, "Selection Start"};
    Label SecondEndCaption{*this, "SecondEndCaption", {4130, 2550, 900, 180}, "Selection End"};
    Label TableRow1Caption{*this, "TableRow1Caption", {408, 2820, 500, 228}, "#1"};
    Label TableRow2Caption{*this, "TableRow2Caption", {408, 3072, 500, 228}, "#2"};
    Label SegNo3Lab2{*this, "SegNo3Lab2", {408, 3330, 500, 210}, "#3"};
    // The deletion table, row by row: #1 second range, #2 first and second, #3 first.
    std::array<TextBox, 8> SetF{{
        {*this, "SetF", {3120, 2796, 852, 240}, "Text1"},
        {*this, "SetF", {4140, 2796, 852, 240}, "Text1"},
        {*this, "SetF", {1020, 3036, 852, 240}, "Text1"},
        {*this, "SetF", {2040, 3036, 852, 240}, "Text1"},
        {*this, "SetF", {3120, 3036, 852, 240}, "Text1"},
        {*this, "SetF", {4140, 3036, 852, 240}, "Text1"},
        {*this, "SetF", {1020, 3276, 852, 240}, "Text1"},
        {*this, "SetF", {2040, 3276, 852, 240}, "Text1"},
    }};

  private:
    void AVIsize_Edited();
    void Size1_Edited();
    void Size2_Edited();
    void Frames_Edited();
    void Frames_StoreLength();
    void Segs_Click(int index);
    void System_Click(int index);
    void KeyFs_KeyPress();
    void KeyFs_Edited();
    void SetF_Released();

    // The split for the selected number of segments (three when none is selected yet).
    void RecalcSplit();
    // The duration, then the keyframe spacing and the number of keyframes; an interval of 0
    // becomes 1 in its box.
    void ShowKeyframeCount();
    void ShowSplitDuration();
    // Fills the empty boxes other than `edited` (none for the option clicks) and keeps the segment
    // sizes within the AVI size, so that the computation finds numbers there.
    void FillSplitBoxes(const Control* edited);
    // The steps of the three size boxes: fill the others, guard this one, store it, compute.
    void SizeBox_Edited(TextBox& box, double& stored);
    // The frame count under its limit and cut to whole frames, when the box is not empty.
    void LimitFrames();
    // The interval divided by 10 at most twice while above 100, cut to whole seconds and stored,
    // when the box is not empty.
    void LimitKeyframeInterval();
    void StoreMovieLength();
    // The size left for the last segment (2 of two, 3 of three) and the deletion table: rows #1
    // and #2 for two segments, all three rows for three.
    void ShowSplitTable(bool three);
    // How the split shown was reached.
    WorkingSheet SplitWorkingSheet() const;
    // The split shown cut on the keyframes of the media file opened, while the AVI size and the
    // frame count are still the file's; none otherwise.
    std::optional<SplitOnFile> SplitOnOpenedFile() const;
    SplitShown shown_;
    // The last media file opened, and the texts it left in the boxes it filled.
    struct OpenedFile {
        FileKeyframes keyframes;
        std::string aviSize;
        std::string frames;
    };
    std::optional<OpenedFile> opened_;
    // Frames per second of the selected video system.
    double frameRate_ = 25;
    // Row #3, the derived Size3 and the second range of row #2 shown for three segments, and
    // Size2 typed into only then.
    void LayOutSegments(bool three);
};

}  // namespace brevolt
