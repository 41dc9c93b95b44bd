#include "calc/audio/AudioCalc.h"

#include "calc/audio/AudioBitrate.h"
#include "calc/video/Advanced.h"
#include "calc/video/Interleave.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

AudioCalc::AudioCalc(WindowRegistry& registry, Settings& record, const Separators& regional)
    : Calculator(registry, record, regional, "Brevolt : Audio Bitrate Calc", 3744, 2688) {
    for (Label* label : {&Label1, &Label2, &Label3, &Label4, &Label7})
        label->look.align = Align::Right;
    Label8.look.bordered = true;
    Label8.look.align = Align::Center;
    LookOfInterleaving(Interl);
    Label5.look.bordered = true;
    for (Control* bold : {static_cast<Control*>(&Result), static_cast<Control*>(&Qual)}) {
        bold->look.bold = true;
        bold->look.family = "Arial";
        bold->look.pointSize = 9;
    }
    Result.look.align = Align::Right;
    Result.look.color = Rgb{0, 0, 0};
    Qual.AccessibleDescription = "Suggested Bitrate";

    MLength.Label = &Label1;
    Source.Label = &Label2;
    Target.Label = &Label3;
    Result.Label = &Label4;
    MLength.AccessibleName = "Movie Length (min)";
    Source.AccessibleName = "Video Only AVI Size (MB)";
    Target.AccessibleName = "Target AVI Size (MB)";
    Result.AccessibleName = "Resulting Bitrate";

    On(MLength, Event::KeyUp, &AudioCalc::MLength_KeyUp);
    On(MLength, Event::MouseDown, &AudioCalc::MLength_KeyUp);
    On(MLength, Event::LostFocus, &AudioCalc::MLength_LostFocus);
    On(MLength, Event::MouseUp, &AudioCalc::MLength_MouseUp);
    On(Source, Event::KeyUp, &AudioCalc::Source_KeyUp);
    On(Source, Event::MouseDown, &AudioCalc::Source_KeyUp);
    On(Source, Event::MouseUp, &AudioCalc::Source_MouseUp);
    On(Target, Event::KeyUp, &AudioCalc::Target_KeyUp);
    On(Target, Event::MouseDown, &AudioCalc::Target_KeyUp);
    On(Target, Event::MouseUp, &AudioCalc::Target_MouseUp);
    On(Result, Event::KeyUp, &AudioCalc::Result_KeyUp);
    On(Result, Event::MouseUp, &AudioCalc::Result_KeyUp);
    On(Command1, Event::Click, &AudioCalc::Command1_Click);
}

void AudioCalc::Form_Load() {
    if (settings.MovieLength == 0) settings.MovieLength = 1;
    Interl.Text = InterleavingCaption(settings.InterlOverhead);
    Target.Text = NumberText(settings.TargetSize);
    Source.Text = NumberText(settings.VideoOnlySize);
    MLength.Text = NumberText(settings.MovieLength);
    const double r = BoxesBitrate();
    ShowAudioBitrate(r);
    SuggestAudioBitrate(r);
}

double AudioCalc::BoxesBitrate() const {
    // A box left empty, or holding pasted text, reads as 1, the value the handlers fill in.
    return CalcAudioBitrate(Value(Target, 1), Value(Source, 1), Value(MLength, 1),
                            settings.InterlOverhead);
}

void AudioCalc::ShowAudioBitrate(double result) {
    Result.Text = result > 0 ? FormatPattern(result, "#") : "";
}

void AudioCalc::SuggestAudioBitrate(double result) {
    Qual.Text = brevolt::SuggestAudioBitrate(result);
}

void AudioCalc::GuardLength() {
    if (MLength.Text.empty() || Value(MLength, 1) == 0) MLength.Text = "1";
}

void AudioCalc::MLength_KeyUp() {
    if (Target.Text.empty()) Target.Text = "1";
    if (Source.Text.empty()) Source.Text = "1";
    CleanNumberText(MLength);
    AbsNumberText(MLength);
    double r = 0;
    if (!MLength.Text.empty() && Value(MLength, 0) != 0) r = BoxesBitrate();
    if (!MLength.Text.empty()) settings.MovieLength = Value(MLength, 0);
    ShowAudioBitrate(r);
    SuggestAudioBitrate(r);
}

void AudioCalc::MLength_LostFocus() {
    GuardLength();
    if (!MLength.Text.empty()) settings.MovieLength = Value(MLength, 1);
}

void AudioCalc::MLength_MouseUp() {
    CleanNumberText(MLength);
    if (!MLength.Text.empty()) settings.MovieLength = Value(MLength, 0);
}

void AudioCalc::SizeBox_KeyUp(TextBox& edited, TextBox& other, double& stored) {
    if (other.Text.empty()) other.Text = "1";
    GuardLength();
    CleanNumberText(edited);
    AbsNumberText(edited);
    double r = 0;
    if (!edited.Text.empty()) {
        stored = Value(edited, 0);
        r = BoxesBitrate();
    }
    ShowAudioBitrate(r);
    SuggestAudioBitrate(r);
}

void AudioCalc::Source_KeyUp() { SizeBox_KeyUp(Source, Target, settings.VideoOnlySize); }

void AudioCalc::Target_KeyUp() { SizeBox_KeyUp(Target, Source, settings.TargetSize); }

void AudioCalc::Source_MouseUp() { CleanNumberText(Source); }

void AudioCalc::Target_MouseUp() { CleanNumberText(Target); }

void AudioCalc::Result_KeyUp() { ShowAudioBitrate(BoxesBitrate()); }

void AudioCalc::Command1_Click() {
    settings.AdvancedOwner = 2;
    windows.Show<Advanced>();
}

}  // namespace brevolt
