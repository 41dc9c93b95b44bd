// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/audio/AudioCalc.h"

#include "calc/ResultText.h"
#include "calc/audio/AudioBitrateSheet.h"
#include "calc/interleave/Advanced.h"
#include "calc/interleave/Interleave.h"
#include "sheet/SheetWriting.h"
#include "text/Tr.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

AudioCalc::AudioCalc(WindowRegistry& registry, Settings& record, const Separators& regional)
    : Calculator(registry, record, regional, Context, "Brevolt : Audio Bitrate Calc", 3744, 2688) {
    for (Label* label :
         {&MovieLengthCaption, &SourceCaption, &TargetCaption, &ResultCaption, &SuggestionCaption})
        label->look.align = Align::Right;
    LookOfInterleaving(InterleavingCaption, Interl);
    ResultBox.look.bordered = true;
    for (Control* bold : {static_cast<Control*>(&Result), static_cast<Control*>(&Qual)}) {
        bold->look.bold = true;
        bold->look.family = "Arial";
        bold->look.pointSize = 9;
    }
    Result.look.align = Align::Right;
    Result.look.color = Rgb{0, 0, 0};
    Qual.AccessibleDescription = "Suggested Bitrate";
    for (Control* result : {static_cast<Control*>(&Result), static_cast<Control*>(&Qual)})
        result->Working = [this] { return ResultWorking(); };
    // Keys typed into the result put the computed bitrate back; the box offers no editing.
    Result.Locked = true;

    MLength.Label = &MovieLengthCaption;
    Source.Label = &SourceCaption;
    Target.Label = &TargetCaption;
    Result.Label = &ResultCaption;

    On(MLength, Event::KeyUp, &AudioCalc::MLength_Edited);
    On(MLength, Event::MouseDown, &AudioCalc::MLength_Edited);
    On(MLength, Event::LostFocus, &AudioCalc::MLength_LostFocus);
    On(MLength, Event::MouseUp, &AudioCalc::MLength_MouseUp);
    On(Source, Event::KeyUp, &AudioCalc::Source_Edited);
    On(Source, Event::MouseDown, &AudioCalc::Source_Edited);
    On(Source, Event::MouseUp, &AudioCalc::Source_MouseUp);
    On(Target, Event::KeyUp, &AudioCalc::Target_Edited);
    On(Target, Event::MouseDown, &AudioCalc::Target_Edited);
    On(Target, Event::MouseUp, &AudioCalc::Target_MouseUp);
    On(Result, Event::KeyUp, &AudioCalc::Result_Edited);
    On(Result, Event::MouseUp, &AudioCalc::Result_Edited);
    On(AdvancedButton, Event::Click, &AudioCalc::AdvancedButton_Click);
}

// The zero length must be replaced before the boxes are filled, and the boxes must be filled
// before BoxesBitrate, which reads their texts and not the stored sizes.
void AudioCalc::Form_Load() {
    FillZeroMovieLength();
    Interl.Text = InterleavingWord(settings.InterlOverhead);
    Target.Text = NumberText(settings.TargetSize);
    Source.Text = NumberText(settings.VideoOnlySize);
    MLength.Text = NumberText(settings.MovieLength);
    const AudioBitrateSteps r = BoxesBitrate();
    ShowAudioBitrate(r);
}

// The file's length and size go into the boxes; the target is left alone. The notes carry a
// message when the file has no length.
std::vector<std::string> AudioCalc::Form_MediaFile(const MediaFacts& file) {
    std::vector<std::string> notes;
    EnterFileLength(MLength, file, notes);
    EnterText(Source, FileMegabytesText(file.size));
    return notes;
}

// The overhead is read from the settings again, so the new value must be stored there before this
// is called.
void AudioCalc::InterleaveChanged() {
    ShowAudioBitrate(BoxesBitrate());
    Interl.Text = InterleavingWord(settings.InterlOverhead);
}

AudioBitrateSteps AudioCalc::BoxesBitrate() const {
    // A box left empty, or holding pasted text, reads as 1, the value the handlers fill in.
    return AudioBitrateWorking(Value(Target, 1), Value(Source, 1), Value(MLength, 1),
                               settings.InterlOverhead);
}

// Without a result, the first empty or zero box in this order gives the reason. That works because
// each handler fills the other boxes before it computes, which leaves only its own box to blame.
void AudioCalc::ShowAudioBitrate(const std::optional<AudioBitrateSteps>& result) {
    shown_ = result;
    // The handlers compute nothing while the box they handle is empty, or the length is 0; said
    // now, as the length's guard may fill it before the next showing.
    whyNone_ = result                   ? ""
               : MLength.Text.empty()   ? Tr("AudioCalc", "The movie length is empty.")
               : Value(MLength, 0) == 0 ? Tr("AudioCalc", "A movie of 0 minutes has no bitrate.")
               : Source.Text.empty()    ? Tr("AudioCalc", "The video-only AVI size is empty.")
                                        : Tr("AudioCalc", "The target AVI size is empty.");
    // No result counts as 0, which empties both the result and the suggestion.
    const double bitrate = result ? result->result : 0;
    Result.Text = WholeResultText(bitrate, separators);
    // The suggestion always follows the result beside it, whichever handler computed it.
    SuggestAudioBitrate(bitrate);
}

// Shows the remembered steps rather than computing anew, so the sheet explains the bitrate that is
// on display.
WorkingSheet AudioCalc::ResultWorking() const {
    if (shown_) return AudioBitrateSheet(*shown_, separators);
    return UncomputedSheet(AudioBitrateSheetTitle(), whyNone_);
}

void AudioCalc::SuggestAudioBitrate(double result) { Qual.Text = SuggestedBitrateWords(result); }

// Only an empty or zero length is replaced. Text that is not a number reads as 1 here and stays in
// the box.
void AudioCalc::GuardLength() {
    if (MLength.Text.empty() || Value(MLength, 1) == 0) MLength.Text = "1";
}

// The other two boxes are filled with 1, but an empty length stays empty, so that the user can
// clear it and type a new one. An empty result is shown meanwhile.
void AudioCalc::MLength_Edited() {
    if (Target.Text.empty()) Target.Text = "1";
    if (Source.Text.empty()) Source.Text = "1";
    CleanNumberText(MLength);
    AbsNumberText(MLength);
    std::optional<AudioBitrateSteps> r;
    if (!MLength.Text.empty() && Value(MLength, 0) != 0) r = BoxesBitrate();
    // A typed 0 is stored although nothing is computed for it, as it may be the start of 0.5;
    // leaving the box turns a remaining 0 into 1.
    if (!MLength.Text.empty()) settings.MovieLength = Value(MLength, 0);
    ShowAudioBitrate(r);
}

// GuardLength comes first, so that the 1 it fills in is what gets stored.
void AudioCalc::MLength_LostFocus() {
    GuardLength();
    if (!MLength.Text.empty()) settings.MovieLength = Value(MLength, 1);
}

// Cleans and stores the length without recomputing.
void AudioCalc::MLength_MouseUp() {
    CleanNumberText(MLength);
    if (!MLength.Text.empty()) settings.MovieLength = Value(MLength, 0);
}

// Shared by both size boxes: `edited` is the one being changed, `stored` the setting it belongs
// to. The other size and the length are filled first, so an empty edited box is the only thing
// that can prevent a result.
void AudioCalc::SizeBox_Edited(TextBox& edited, TextBox& other, double& stored) {
    if (other.Text.empty()) other.Text = "1";
    GuardLength();
    CleanNumberText(edited);
    AbsNumberText(edited);
    std::optional<AudioBitrateSteps> r;
    // An emptied box leaves the stored size as it was. A size of 0 is accepted, unlike a length of
    // 0: with no video, the target less the overhead goes to the audio.
    if (!edited.Text.empty()) {
        stored = Value(edited, 0);
        r = BoxesBitrate();
    }
    ShowAudioBitrate(r);
}

void AudioCalc::Source_Edited() { SizeBox_Edited(Source, Target, settings.VideoOnlySize); }

void AudioCalc::Target_Edited() { SizeBox_Edited(Target, Source, settings.TargetSize); }

void AudioCalc::Source_MouseUp() { CleanNumberText(Source); }

void AudioCalc::Target_MouseUp() { CleanNumberText(Target); }

// Writes the computed bitrate over whatever the result box holds, without touching the settings.
void AudioCalc::Result_Edited() { ShowAudioBitrate(BoxesBitrate()); }

void AudioCalc::AdvancedButton_Click() {
    // The owner is written to the settings before the dialog is opened, so it is already there
    // while the dialog starts.
    settings.AdvancedOwner = 2;
    Advanced::OpenFor<AudioCalc>(windows);
}

}  // namespace brevolt
