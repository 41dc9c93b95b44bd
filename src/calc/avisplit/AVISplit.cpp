// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/avisplit/AVISplit.h"

#include <algorithm>

#include "calc/DurationTexts.h"
#include "calc/VideoSystems.h"
#include "calc/avisplit/FileCuts.h"
#include "calc/avisplit/SplitPoints.h"
#include "numtext/DivideDownToLimit.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "text/Tr.h"

namespace brevolt {
AVISplit::AVISplit(WindowRegistry& registry, Settings& record, const Separators& regional)
    : Calculator(registry, record, regional, Context, "Brevolt : AVI Splitting Calc", 5184, 3636) {
    for (Label* caption :
         {&AVIsizeCaption, &FramesCaption, &SegsCaption, &SystemCaption, &KeyFsCaption})
        caption->look.align = Align::Right;
    for (Label* row : {&SizeRow1Caption, &SizeRow2Caption, &SegNo3Lab, &SegmentNoCaption})
        row->look.align = Align::Center;
    for (Label* time : {&Time1, &Time2, &Time3}) time->look.align = Align::Right;
    DurationCaption.look.bold = true;
    KeyFrCaption.look.bold = true;
    KeyframeNote.look.color = Rgb{0, 64, 0};
    KeyframeNote.look.align = Align::Center;
    for (Shape* rule : {&NoteTopRule, &NoteBottomRule, &HeadingRule, &ColumnHeadingRule})
        rule->look.rule = true;
    for (Label* heading : {&TableNoCaption, &FirstStartCaption, &FirstEndCaption,
                           &SecondStartCaption, &SecondEndCaption}) {
        heading->look.family = "Times New Roman";
        heading->look.pointSize = 7.2;
    }
    Size3.Enabled = false;

    AVIsize.Label = &AVIsizeCaption;
    Frames.Label = &FramesCaption;
    Size1.Label = &SizeRow1Caption;
    Size2.Label = &SizeRow2Caption;
    Size3.Label = &SegNo3Lab;
    KeyFs.Label = &KeyFsCaption;
    AVIsize.AccessibleName = "AVI Size (MB)";
    Frames.AccessibleName = "Total Frames";
    Size1.AccessibleName = "Segment 1 size (MB)";
    Size2.AccessibleName = "Segment 2 size (MB)";
    Size3.AccessibleName = "Segment 3 size (MB)";
    KeyFs.AccessibleName = "Keyframe every (sec)";
    const char* const deletionNames[] = {
        "Segment 1 second selection start", "Segment 1 second selection end",
        "Segment 2 first selection start",  "Segment 2 first selection end",
        "Segment 2 second selection start", "Segment 2 second selection end",
        "Segment 3 first selection start",  "Segment 3 first selection end",
    };
    for (std::size_t i = 0; i < SetF.size(); ++i) {
        SetF[i].Index = static_cast<int>(i);
        SetF[i].AccessibleName = deletionNames[i];
    }
    Time1.AccessibleDescription = "Duration hours";
    Time2.AccessibleDescription = "Duration minutes";
    Time3.AccessibleDescription = "Duration seconds";
    KeyFr.AccessibleDescription = "Keyframes";
    // The results: the size left, the deletion table, the duration and the keyframe count.
    for (Control* result : {static_cast<Control*>(&Size3), static_cast<Control*>(&Time1),
                            static_cast<Control*>(&Time2), static_cast<Control*>(&Time3),
                            static_cast<Control*>(&KeyFr)})
        result->Working = [this] { return SplitWorkingSheet(); };
    for (TextBox& entry : SetF) entry.Working = [this] { return SplitWorkingSheet(); };
    // The boxes that only show results offer no editing; keys typed into the table put it back.
    for (TextBox& entry : SetF) entry.Locked = true;
    Size3.Locked = true;
    // Size2 is a result only while there are two segments, and disabled then: it is not locked.
    Size2.Working = [this] { return Segs[1].Value != 0 ? WorkingSheet{} : SplitWorkingSheet(); };

    On(AVIsize, Event::KeyUp, &AVISplit::AVIsize_Edited);
    On(AVIsize, Event::MouseDown, &AVISplit::AVIsize_Edited);
    On(Size1, Event::KeyUp, &AVISplit::Size1_Edited);
    On(Size1, Event::MouseDown, &AVISplit::Size1_Edited);
    On(Size2, Event::KeyUp, &AVISplit::Size2_Edited);
    On(Size2, Event::MouseDown, &AVISplit::Size2_Edited);
    On(Frames, Event::KeyUp, &AVISplit::Frames_Edited);
    On(Frames, Event::MouseDown, &AVISplit::Frames_Edited);
    On(Frames, Event::KeyPress, &AVISplit::Frames_StoreLength);
    On(Frames, Event::MouseUp, &AVISplit::Frames_StoreLength);
    On(Segs, Event::Click, &AVISplit::Segs_Click);
    On(System, Event::Click, &AVISplit::System_Click);
    On(KeyFs, Event::KeyPress, &AVISplit::KeyFs_KeyPress);
    On(KeyFs, Event::KeyUp, &AVISplit::KeyFs_Edited);
    On(KeyFs, Event::MouseDown, &AVISplit::KeyFs_Edited);
    for (TextBox& box : SetF) {
        On(box, Event::KeyUp, &AVISplit::SetF_Released);
        On(box, Event::MouseUp, &AVISplit::SetF_Released);
    }
}

// The rate has to be set before the frame count is filled in, because the settings keep the length
// in minutes: 100 min at 25 frames/s gives 100 * 60 * 25 = 150000 frames.
void AVISplit::Form_Load() {
    FillZeroMovieLength();
    const int system = VideoSystemOption(settings.VideoSystem);
    frameRate_ = FrameRateOf(system);
    System.Select(system);
    AVIsize.Text = NumberText(settings.SplitAVISize);
    Size1.Text = NumberText(settings.SplitSize1);
    Size2.Text = NumberText(settings.SplitSize2);
    Frames.Text = NumberText(settings.MovieLength * 60 * frameRate_);
    KeyFs.Text = IntegerText(settings.KeyframeInterval);
    // A stored number of segments that rounds to neither option opens on two segments.
    Segs.Select(RoundHalfEven(settings.SplitSegments, IntWidth::Bits32) == 1 ? 1 : 0);
    if (settings.SplitSegments != 0) {
        Size3.Text = NumberText(settings.SplitAVISize - settings.SplitSize1 - settings.SplitSize2);
        LayOutSegments(true);
    } else {
        // Written before the table is computed, which reads Size2 as the second of three segments:
        // 1300 MB with 650 MB in Size1 puts 650 here and leaves 0 for the hidden Size3.
        Size2.Text = NumberText(settings.SplitAVISize - settings.SplitSize1);
        LayOutSegments(false);
    }
    // Splitting in three yields eight entries, so every box of the table gets a text, the hidden
    // ones included, and none keeps its placeholder.
    ShowSplitTable(true);
    // A first segment larger than the AVI makes the remainder negative, such as 600 - 650 = -50,
    // and the box is then shown empty. This comes after the table, which still reads Size2.
    for (TextBox* derived : {&Size2, &Size3})
        if (!derived->Text.empty() && ValueOf(*derived) < 0) derived->Text.clear();
}

std::vector<std::string> AVISplit::Form_MediaFile(const MediaFacts& file) {
    std::vector<std::string> notes;
    // Dropped before anything else, so that a file without video does not leave the keyframes of
    // the file opened before it in use.
    opened_.reset();
    // The system first: the frame count is stored as a length at the system's rate.
    if (file.video) {
        if (const std::optional<int> system = VideoSystemOfRate(file.video->frameRate))
            SelectOption(System[*system]);
        else
            //: %1 is the file's frames per second.
            notes.push_back(Fill(Tr("AVISplit",
                                    "The file's frame rate, %1 frames/s, is none of the video "
                                    "systems: the system stays as it is."),
                                 {DecimalsText(file.video->frameRate, 3)}));
    }
    EnterText(AVIsize, FileMegabytesText(file.size));
    if (!file.video) {
        notes.push_back(Tr("AVISplit",
                           "The file has no video stream: its frames, system and keyframes stay "
                           "as they are."));
        return notes;
    }
    // A count of 0 means there is nothing to enter, and the box keeps its frames.
    if (file.video->frames > 0)
        EnterText(Frames, NumberText(static_cast<double>(file.video->frames)));
    // An interval above the limit is reported and not entered, because LimitKeyframeInterval would
    // divide it by 10 and turn 250 s into 25 s.
    const std::optional<double> interval = KeyframeIntervalOf(KeyframesOf(file));
    if (!interval)
        notes.push_back(
            Tr("AVISplit", "The file lists no keyframes: the keyframe interval stays as it is."));
    else if (*interval > KeyframeIntervalLimit)
        //: %1 is the seconds between the file's keyframes at most, %2 the longest interval the box
        //: takes.
        notes.push_back(Fill(Tr("AVISplit",
                                "The file's keyframes are up to %1 s apart, more than the %2 s "
                                "the interval takes: it stays as it is."),
                             {NumberText(*interval), NumberText(KeyframeIntervalLimit)}));
    else
        EnterText(KeyFs, NumberText(*interval));
    // Taken last, so that the texts are those the boxes hold after all entries; SplitOnOpenedFile
    // compares against them to notice a later change.
    opened_ = OpenedFile{KeyframesOf(file), AVIsize.Text, Frames.Text};
    return notes;
}

void AVISplit::RecalcSplit() { ShowSplitTable(Segs[0].Value == 0); }

// Frames over frames per second gives seconds: 150000 / 25 = 6000 s, shown as 1 h 40 m. The texts
// are also kept in shown_ for the working sheet.
void AVISplit::ShowSplitDuration() {
    shown_.duration = DurationTextsOf(ValueOf(Frames) / frameRate_, separators);
    Time1.Text = shown_.duration.hours;
    Time2.Text = shown_.duration.minutes;
    Time3.Text = shown_.duration.seconds;
}

// At 25 frames/s and a keyframe every 10 s the spacing is 250 frames, so 150000 frames hold 600
// keyframes. ShowSplitTable relies on the spacing left in shown_ here.
void AVISplit::ShowKeyframeCount() {
    ShowSplitDuration();
    // An interval of 0 would make the spacing 0, and the cut computation divides by the spacing.
    if (ValueOf(KeyFs) == 0) KeyFs.Text = "1";
    shown_.spacing = KeyframeSpacingWorking(frameRate_, ValueOf(KeyFs));
    // A frame count beyond the 32-bit range has no count to show.
    shown_.keyframes = KeyframeCountOf(ValueOf(Frames), shown_.spacing.spacing);
    KeyFr.Text = shown_.keyframes ? IntegerText(*shown_.keyframes) : "";
}

// The keyframe step runs first because the cuts are multiples of its spacing. With 1300 MB, 150000
// frames, a spacing of 250 and 700 MB in Size1, the size is reached at frame 80769, which holds
// 323 whole spacings, so the cut is at 80750. Copy #1 then deletes 80750 to 150000 and copy #2
// deletes 0 to 80749.
void AVISplit::ShowSplitTable(bool three) {
    ShowKeyframeCount();
    shown_.table = SplitWorking({three, ValueOf(AVIsize), LeadingNumber(AVIsize), ValueOf(Frames),
                                 ValueOf(Size1), LeadingNumber(Size1), ValueOf(Size2),
                                 LeadingNumber(Size2), shown_.spacing.spacing});
    // The last segment takes the remainder, so for two segments Size2 is overwritten here, and for
    // three it is an input.
    TextBox& left = three ? Size3 : Size2;
    left.Text = shown_.table.leftShown ? NumberText(shown_.table.left) : "";
    shown_.entries = SplitEntryTexts(shown_.table, Frames.Text, separators);
    // Two segments give four entries; the other four boxes keep their former texts, hidden by
    // LayOutSegments.
    for (std::size_t i = 0; i < shown_.entries.size(); ++i) SetF[i].Text = shown_.entries[i];
}

// Built from the steps kept in shown_, so the sheet explains the figures as last computed. Only
// the number of segments shown and the match with the opened file are looked up at the moment of
// asking.
WorkingSheet AVISplit::SplitWorkingSheet() const {
    // Load splits in three whatever the option; the boxes of the third segment stay hidden then.
    SplitShown shown = shown_;
    shown.thirdShown = Segs[1].Value != 0;
    shown.onFile = SplitOnOpenedFile();
    return SplitSheet(shown, frameRate_, separators);
}

std::optional<SplitOnFile> AVISplit::SplitOnOpenedFile() const {
    const SplitTable& t = shown_.table;
    // Texts are compared, not numbers. A table without segments, as with 0 frames, has nothing to
    // move onto keyframes either.
    if (!opened_ || opened_->aviSize != AVIsize.Text || opened_->frames != Frames.Text ||
        t.refusal != SplitRefusal::None || t.segments.empty())
        return std::nullopt;
    std::vector<double> cuts = {t.first.cut};
    if (t.inputs.three) cuts.push_back(t.secondCut);
    SplitOnFile file;
    // There is one size more than there are cuts, because the last segment has no cut after it;
    // FileCutsOf reads a size only for each cut.
    for (const SegmentSteps& segment : t.segments) file.askedMB.push_back(segment.askedMB);
    file.cuts = FileCutsOf(opened_->keyframes, cuts, file.askedMB);
    return file;
}

// The edited box is left alone, so that it can be emptied while typing. The order matters: the AVI
// size is filled before Size1 is held to it, and Size1 is settled before Size2 is held to what
// remains.
void AVISplit::FillSplitBoxes(const Control* edited) {
    const bool three = Segs[1].Value != 0;
    if (edited != &AVIsize && AVIsize.Text.empty()) AVIsize.Text = "1";
    if (edited != &Frames && Frames.Text.empty()) Frames.Text = "1";
    if (edited != &Size1 && Size1.Text.empty()) Size1.Text = "1";
    // With a 600 MB AVI, 650 in Size1 becomes 600. While Size1 itself is edited it may exceed the
    // AVI size, and SplitWorking then refuses the split.
    if (edited != &Size1 && LeadingNumber(AVIsize) < ValueOf(Size1))
        Size1.Text = NumberText(LeadingNumber(AVIsize));
    if (edited != &Size2 && three && Size2.Text.empty()) Size2.Text = "1";
    // With 1300 MB in total and 900 in Size1, a Size2 of 650 is lowered to 400. For two segments
    // Size2 is a result, and ShowSplitTable writes it.
    if (edited != &Size2 && three) {
        const double left = LeadingNumber(AVIsize) - LeadingNumber(Size1);
        if (left < ValueOf(Size2)) Size2.Text = NumberText(left);
    }
    if (edited != &KeyFs && KeyFs.Text.empty()) KeyFs.Text = "1";
}

void AVISplit::LayOutSegments(bool three) {
    const std::array<Control*, 7> third{&SegNo3Lab, &SegNo3Lab2, &Size3,  &SetF[4],
                                        &SetF[5],   &SetF[6],    &SetF[7]};
    for (Control* control : third) control->Visible = three;
    Size2.Enabled = three;
}

// An emptied box returns before storing, so the setting keeps its last value. A 0 is stored but
// not computed, and the former table stays on show.
void AVISplit::SizeBox_Edited(TextBox& box, double& stored) {
    FillSplitBoxes(&box);
    CleanNumberText(box);
    AbsNumberText(box);
    if (box.Text.empty()) return;
    stored = ValueOf(box);
    if (ValueOf(box) > 0) RecalcSplit();
}

void AVISplit::AVIsize_Edited() { SizeBox_Edited(AVIsize, settings.SplitAVISize); }

void AVISplit::Size1_Edited() { SizeBox_Edited(Size1, settings.SplitSize1); }

void AVISplit::Size2_Edited() { SizeBox_Edited(Size2, settings.SplitSize2); }

void AVISplit::LimitFrames() {
    if (!Frames.Text.empty()) {
        double frames = LeadingNumber(Frames);
        DivideDownToLimit(frames, SplitFramesLimit, separators);
        Frames.Text = NumberText(frames);
    }
    // Cut to whole frames after the limit, since dividing can leave a fraction.
    if (!Frames.Text.empty()) Frames.Text = NumberText(FloorInt(ValueOf(Frames)));
}

// The inverse of the conversion in Form_Load: 150000 frames / 25 / 60 = 100 min.
void AVISplit::StoreMovieLength() { settings.MovieLength = ValueOf(Frames) / frameRate_ / 60; }

void AVISplit::Frames_Edited() {
    FillSplitBoxes(&Frames);
    CleanNumberText(Frames);
    LimitFrames();
    AbsNumberText(Frames);
    // Returning here keeps an empty or zero count from replacing the stored length or reaching the
    // table.
    if (Frames.Text.empty() || !(ValueOf(Frames) > 0)) return;
    StoreMovieLength();
    RecalcSplit();
}

void AVISplit::Frames_StoreLength() {
    LimitFrames();
    if (!Frames.Text.empty()) StoreMovieLength();
}

// The layout and the table both take the clicked index. Going from two to three, Size2 keeps the
// remainder it showed as its own size, so Size3 starts from what is left after it.
void AVISplit::Segs_Click(int index) {
    FillSplitBoxes(nullptr);
    const bool three = index != 0;
    settings.SplitSegments = three ? 1 : 0;
    LayOutSegments(three);
    ShowSplitTable(three);
}

// The frame count is kept, so a new rate changes the duration and the keyframe spacing: 150000
// frames last 6000 s at 25 frames/s but 5000 s at 30.
void AVISplit::System_Click(int index) {
    FillSplitBoxes(nullptr);
    frameRate_ = FrameRateOf(index);
    settings.VideoSystem = static_cast<std::int16_t>(index);
    RecalcSplit();
}

void AVISplit::LimitKeyframeInterval() {
    // 1234 becomes 123.4, then 12.34, and is cut to 12 below. After two divisions a larger number
    // may still be above the limit.
    for (int division = 0; division < 2; ++division)
        if (!KeyFs.Text.empty() && ValueOf(KeyFs) > KeyframeIntervalLimit)
            KeyFs.Text = NumberText(ValueOf(KeyFs) / 10);
    if (!KeyFs.Text.empty()) KeyFs.Text = NumberText(FloorInt(ValueOf(KeyFs)));
    // An interval beyond the 16-bit range is stored as the nearest value in range.
    if (!KeyFs.Text.empty())
        settings.KeyframeInterval = static_cast<std::int16_t>(
            *RoundHalfEven(std::clamp(ValueOf(KeyFs), -32768.0, 32767.0), IntWidth::Bits16));
}

void AVISplit::KeyFs_KeyPress() { LimitKeyframeInterval(); }

// The sign is removed before the limit step, because that step also stores the interval.
void AVISplit::KeyFs_Edited() {
    FillSplitBoxes(&KeyFs);
    CleanNumberText(KeyFs);
    AbsNumberText(KeyFs);
    LimitKeyframeInterval();
    // A 0 stays in the box while typing; computing would let ShowKeyframeCount replace it with 1.
    if (!KeyFs.Text.empty() && ValueOf(KeyFs) > 0) RecalcSplit();
}

void AVISplit::SetF_Released() { RecalcSplit(); }

}  // namespace brevolt
