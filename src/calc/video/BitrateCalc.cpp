// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/video/BitrateCalc.h"

#include <algorithm>

#include "calc/DurationTexts.h"
#include "calc/ResultText.h"
#include "calc/interleave/Advanced.h"
#include "calc/interleave/Interleave.h"
#include "calc/video/VideoBitrateSheet.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "sheet/SheetWriting.h"
#include "text/Tr.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

BitrateCalc::BitrateCalc(WindowRegistry& registry, Settings& record, const Separators& regional)
    : Calculator(registry, record, regional, Context, "Brevolt : Video Bitrate Calc", 5904, 2652) {
    for (Label* label : {&MovieLengthCaption, &TimeCaption, &AudioCaption, &CDsCaption,
                         &CapacityCaption, &ExtraCaption, &ResultCaption, &QualityCaption})
        label->look.align = Align::Right;
    for (TextBox* box : {&Time1, &Time2, &Time3}) box->look.align = Align::Center;
    LookOfInterleaving(InterleavingCaption, Interl);
    Result.look.align = Align::Right;
    Result.look.bold = true;
    Qual.look.bold = true;
    Qual.AccessibleDescription = "Estimated Quality";
    for (Control* result : {static_cast<Control*>(&Result), static_cast<Control*>(&Qual)})
        result->Working = [this] { return ResultWorking(); };
    // Keys typed into the result put the computed bitrate back; the box offers no editing.
    Result.Locked = true;
    ResultBox.look.bordered = true;

    const std::pair<Control*, Label*> named[] = {
        {&MLength, &MovieLengthCaption}, {&Audio, &AudioCaption}, {&CDs, &CDsCaption},
        {&Capacity, &CapacityCaption},   {&Extra, &ExtraCaption}, {&Result, &ResultCaption},
        {&Time1, &TimeCaption},
    };
    for (auto [field, label] : named) field->Label = label;
    Time1.AccessibleName = "Hours";
    Time2.AccessibleName = "Minutes";
    Time3.AccessibleName = "Seconds";

    On(MLength, Event::KeyUp, &BitrateCalc::MLength_KeyUp);
    On(MLength, Event::MouseDown, &BitrateCalc::MLength_MouseDown);
    On(MLength, Event::LostFocus, &BitrateCalc::MLength_LostFocus);
    for (Event e : {Event::Click, Event::KeyUp}) {
        On(Audio, e, &BitrateCalc::Audio_Edited);
        On(CDs, e, &BitrateCalc::CDs_Edited);
        On(Capacity, e, &BitrateCalc::Capacity_Edited);
    }
    On(Audio, Event::GotFocus, &BitrateCalc::Audio_GotFocus);
    On(Audio, Event::LostFocus, &BitrateCalc::Audio_LostFocus);
    On(CDs, Event::GotFocus, &BitrateCalc::CDs_GotFocus);
    On(CDs, Event::LostFocus, &BitrateCalc::CDs_LostFocus);
    On(Capacity, Event::GotFocus, &BitrateCalc::Capacity_GotFocus);
    On(Capacity, Event::LostFocus, &BitrateCalc::Capacity_LostFocus);
    On(Extra, Event::KeyUp, &BitrateCalc::Extra_Edited);
    On(Extra, Event::MouseUp, &BitrateCalc::Extra_Edited);
    On(Extra, Event::GotFocus, &BitrateCalc::Extra_GotFocus);
    On(Result, Event::KeyUp, &BitrateCalc::Result_Edited);
    On(Result, Event::MouseUp, &BitrateCalc::Result_Edited);
    On(AdvancedButton, Event::Click, &BitrateCalc::AdvancedButton_Click);

    for (TextBox* box : {&Time1, &Time2, &Time3}) {
        On(*box, Event::KeyPress, [this, box] { TimeBox_KeyPress(*box); });
        On(*box, Event::KeyUp, [this, box] { TimeBox_KeyUp(*box); });
        On(*box, Event::MouseDown, [this, box] { TimeBox_MouseDown(*box); });
    }
    On(Time1, Event::LostFocus, &BitrateCalc::TimeBox_LostFocus);
    On(Time2, Event::LostFocus, &BitrateCalc::TimeBox_LostFocus);
    On(Time3, Event::MouseUp, &BitrateCalc::Time3_MouseUp);
    On(Time3, Event::LostFocus, &BitrateCalc::Time3_LostFocus);
}

// The texts come first because FieldBitrate reads the fields, not the settings; only the
// interleave overhead is taken from the settings directly.
void BitrateCalc::Form_Load() {
    FillZeroMovieLength();
    MLength.Text = NumberText(settings.MovieLength);
    for (const char* item : {"0", "32", "64", "96", "112", "128", "160", "192", "224", "256", "320",
                             "384", "448", "512", "576", "640"})
        Audio.AddItem(item);
    for (const char* item : {"1", "2", "3", "4"}) CDs.AddItem(item);
    for (const char* item : {"648", "650", "654", "700"}) Capacity.AddItem(item);
    Audio.Text = NumberText(settings.AudioBitrate);
    CDs.Text = IntegerText(settings.CDCount);
    Capacity.Text = NumberText(settings.CDCapacity);
    Extra.Text = NumberText(settings.ExtraSpace);
    Interl.Text = InterleavingWord(settings.InterlOverhead);
    // Goes before the computation, since it turns a length of 0 in the box into 1.
    SplitLengthToTime();
    const VideoBitrateSteps result = FieldBitrate();
    ShowVideoBitrate(result);
}

std::vector<std::string> BitrateCalc::Form_MediaFile(const MediaFacts& file) {
    std::vector<std::string> notes;
    EnterFileLength(MLength, file, notes);
    // The audio bitrate is entered only when there is exactly one track and its bitrate is known.
    // The later test for one track is therefore reached only with a bitrate not above 0. Several
    // tracks are not added up, and each case that leaves the field alone adds a note.
    if (file.audio.size() == 1 && file.audio[0].bitrate > 0)
        EnterText(Audio, DecimalsText(file.audio[0].bitrate / BitsPerSecondPerKbps, 3));
    else if (file.audio.empty())
        notes.push_back(
            Tr("BitrateCalc", "The file has no audio track: the audio bitrate stays as it is."));
    else if (file.audio.size() == 1)
        notes.push_back(Tr("BitrateCalc",
                           "The file does not say its audio track's bitrate: the audio bitrate "
                           "stays as it is."));
    else
        //: %1 is the number of audio tracks, 2 or more.
        notes.push_back(Fill(Tr("BitrateCalc",
                                "The file has %1 audio tracks: the audio bitrate stays as it is, "
                                "to be given for the tracks that are kept."),
                             {std::to_string(file.audio.size())}));
    return notes;
}

// Goes by way of seconds: 90.25 minutes are 5415 seconds, shown as 1, 30 and 15.
void BitrateCalc::SplitLengthToTime() {
    // An empty length reads as 1 here and stays empty, while a 0 is rewritten to "1". A caller
    // that must notice a length of 0 has to look before this call.
    if (Value(MLength, 1) == 0) MLength.Text = "1";
    const double t = Value(MLength, 1) * 60;
    DurationTexts d = DurationTextsOf(t, separators);
    Time1.Text = std::move(d.hours);
    Time2.Text = std::move(d.minutes);
    Time3.Text = std::move(d.seconds);
}

// The overhead is read from the settings, so the new one must be stored there before this is
// called.
void BitrateCalc::InterleaveChanged() {
    ShowVideoBitrate(FieldBitrate());
    Interl.Text = InterleavingWord(settings.InterlOverhead);
}

// The fill values are the same as those in FillTheOthers, so filling an empty field does not
// change the result.
VideoBitrateSteps BitrateCalc::FieldBitrate() const {
    // A field left empty, or holding pasted text, reads as its fill value.
    return VideoBitrateWorking(Value(CDs, 1), Value(Capacity, 1), Value(Extra, 0),
                               Value(MLength, 1), settings.InterlOverhead, Value(Audio, 0));
}

// Must run before SplitLengthToTime, which hides a 0. Without these checks FieldBitrate would read
// an emptied length as 1 and show the bitrate of a one-minute movie. The reason left in lengthWhy_
// is used up by the next ShowVideoBitrate, so a caller has to follow with that call.
std::optional<VideoBitrateSteps> BitrateCalc::LengthBitrate() {
    // Why there is none is kept now: a length of 0 shows as 1 before the result shows.
    if (MLength.Text.empty())
        lengthWhy_ = Tr("BitrateCalc", "The movie length is empty.");
    else if (Value(MLength, 0) == 0)
        lengthWhy_ = Tr("BitrateCalc", "A movie of 0 minutes has no bitrate.");
    else
        return FieldBitrate();
    return std::nullopt;
}

void BitrateCalc::ShowVideoBitrate(const std::optional<VideoBitrateSteps>& result) {
    // The steps are kept whole, so the working explains the result on show even if a field's text
    // has changed since.
    shown_ = result;
    // Only the length and the two fields without a fill leave a handler without a result.
    const std::string lengthWhy = std::exchange(lengthWhy_, "");
    // The length's reason goes first; after it an empty CDs box is named, and the capacity is what
    // remains.
    whyNone_ = result               ? ""
               : !lengthWhy.empty() ? lengthWhy
               : CDs.Text.empty()   ? Tr("BitrateCalc", "The number of CDs is empty.")
                                    : Tr("BitrateCalc", "The CD capacity is empty.");
    // No result is passed on as 0, which shows as an empty text and empty quality words.
    const double bitrate = result ? result->result : 0;
    Result.Text = WholeResultText(bitrate, separators);
    // The words always rate the result beside them, whichever handler computed it.
    RateVideoQuality(bitrate);
}

// A result that was computed but is not above 0 still goes to VideoBitrateSheet, which finds the
// reason from the steps. whyNone_ serves only when nothing was computed.
WorkingSheet BitrateCalc::ResultWorking() const {
    if (shown_) return VideoBitrateSheet(*shown_, separators);
    return UncomputedSheet(VideoBitrateSheetTitle(), whyNone_);
}

void BitrateCalc::RateVideoQuality(double result) { Qual.Text = VideoQualityWords(result); }

// The handled field is skipped so that it can stay empty while it is being retyped; a null
// `handled` exempts none. Only texts change here, and no setting is stored.
void BitrateCalc::FillTheOthers(const Control* handled, bool withLength) {
    const std::pair<Control*, const char*> fills[] = {
        {&MLength, "1"}, {&Audio, "0"}, {&CDs, "1"}, {&Capacity, "1"}, {&Extra, "0"}};
    for (auto [field, fill] : fills) {
        if (field == handled || (field == &MLength && !withLength)) continue;
        if (field->Text.empty()) field->Text = fill;
    }
}

void BitrateCalc::MLength_KeyUp() {
    FillTheOthers(&MLength);
    CleanNumberText(MLength);
    AbsNumberText(MLength);
    // Computed before the split below. With "0" typed there is no result, then the box turns to
    // "1" and the time to one minute, while the result stays empty.
    const std::optional<VideoBitrateSteps> result = LengthBitrate();
    if (!MLength.Text.empty()) {
        settings.MovieLength = Value(MLength, 0);
        SplitLengthToTime();
    }
    ShowVideoBitrate(result);
}

void BitrateCalc::MLength_MouseDown() {
    FillTheOthers(&MLength);
    CleanNumberText(MLength);
    // A negative length is computed before it is made positive.
    const std::optional<VideoBitrateSteps> result = LengthBitrate();
    // Only the text and the setting stored below become positive. For "-100" the steps keep -100,
    // so the sheet can say that the length is below 0.
    AbsNumberText(MLength);
    if (!MLength.Text.empty()) {
        settings.MovieLength = Value(MLength, 0);
        SplitLengthToTime();
    }
    ShowVideoBitrate(result);
}

// A length left empty becomes one minute, so that the time boxes and the setting have a length to
// hold.
void BitrateCalc::MLength_LostFocus() {
    if (MLength.Text.empty()) {
        MLength.Text = "1";
        SplitLengthToTime();
    }
    settings.MovieLength = Value(MLength, 1);
}

void BitrateCalc::Audio_Edited() {
    CleanNumberText(Audio);
    AbsNumberText(Audio);
    // While the box is empty the setting keeps the last number, although the computation counts 0.
    if (!Audio.Text.empty()) settings.AudioBitrate = Value(Audio, 0);
    // An empty Audio reads as 0: the computation without the audio term.
    const VideoBitrateSteps result = FieldBitrate();
    ShowVideoBitrate(result);
}

// Entering a field fills the other empty ones, so the computation that follows an edit finds
// numbers in them.
void BitrateCalc::Audio_GotFocus() { FillTheOthers(&Audio); }

void BitrateCalc::Audio_LostFocus() {
    CleanNumberText(Audio);
    if (!Audio.Text.empty()) settings.AudioBitrate = Value(Audio, 0);
}

// The clamp comes before the rounding because the rounded value is dereferenced unchecked and then
// narrowed to 16 bits: 40000 is stored as 32767. Halves go to the even neighbour, so 2.5 is stored
// as 2 and 3.5 as 4.
void BitrateCalc::StoreCDCount() {
    const double count = std::clamp(Value(CDs, 1), -32768.0, 32767.0);
    settings.CDCount = static_cast<std::int16_t>(*RoundHalfEven(count, IntWidth::Bits16));
}

void BitrateCalc::CDs_Edited() {
    CleanNumberText(CDs);
    AbsNumberText(CDs);
    std::optional<VideoBitrateSteps> result;
    // An empty box gives no result, since FieldBitrate would read it as one CD. It is left empty
    // for the next digit and filled with 1 when the focus leaves.
    if (!CDs.Text.empty()) {
        StoreCDCount();
        result = FieldBitrate();
    }
    ShowVideoBitrate(result);
}

void BitrateCalc::CDs_GotFocus() { FillTheOthers(&CDs); }

void BitrateCalc::CDs_LostFocus() {
    if (CDs.Text.empty()) CDs.Text = "1";
    StoreCDCount();
    // Computed again because an emptied box had cleared the result, and the 1 just filled in gives
    // one.
    ShowVideoBitrate(FieldBitrate());
}

void BitrateCalc::Capacity_Edited() {
    CleanNumberText(Capacity);
    AbsNumberText(Capacity);
    std::optional<VideoBitrateSteps> result;
    // As with the CDs, an empty capacity clears the result instead of being counted as 1 MB.
    if (!Capacity.Text.empty()) {
        settings.CDCapacity = Value(Capacity, 1);
        result = FieldBitrate();
    }
    ShowVideoBitrate(result);
}

void BitrateCalc::Capacity_GotFocus() { FillTheOthers(&Capacity); }

void BitrateCalc::Capacity_LostFocus() {
    if (Capacity.Text.empty()) Capacity.Text = "1";
    settings.CDCapacity = Value(Capacity, 1);
    ShowVideoBitrate(FieldBitrate());
}

void BitrateCalc::Extra_Edited() {
    CleanNumberText(Extra);
    AbsNumberText(Extra);
    // An empty Extra reads as 0: no extra space, the interleave overhead still counted.
    const VideoBitrateSteps result = FieldBitrate();
    if (!Extra.Text.empty()) settings.ExtraSpace = Value(Extra, 0);
    ShowVideoBitrate(result);
}

void BitrateCalc::Extra_GotFocus() { FillTheOthers(&Extra); }

void BitrateCalc::Result_Edited() { ShowVideoBitrate(FieldBitrate()); }

void BitrateCalc::AdvancedButton_Click() {
    // Stored before the window opens, so the owner is already set when Advanced starts.
    settings.AdvancedOwner = 1;
    Advanced::OpenFor<BitrateCalc>(windows);
}

}  // namespace brevolt
