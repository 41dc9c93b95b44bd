// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/Calculator.h"
#include "calc/audio/AudioBitrate.h"
#include "calc/interleave/InterleaveOwner.h"

namespace brevolt {

// The audio bitrate calculator: which audio bitrate fills the target size once the video-only
// file exists.
class AudioCalc : public Calculator, public InterleaveOwner {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "AudioCalc";
    AudioCalc(WindowRegistry& registry, Settings& record, const Separators& regional);

    void Form_Load() override;
    void InterleaveChanged() override;
    bool TakesMediaFile() const override { return true; }
    // The movie length, and the file's size as the video-only AVI's.
    std::vector<std::string> Form_MediaFile(const MediaFacts& file) override;

    Shape WindowBorder{*this, "WindowBorder", {30, 30, 3684, 2628}, {128, 0, 128}, 3};
    Frame AudioSettingsFrame{*this, "AudioSettingsFrame", {120, 60, 3492, 1200}, "Settings"};
    Label MovieLengthCaption{*this,
                             "MovieLengthCaption",
                             {120, 210, 1980, 252},
                             "Movie Length (min) :",
                             &AudioSettingsFrame};
    TextBox MLength{*this, "MLength", {2160, 180, 972, 288}, "100", &AudioSettingsFrame};
    Label SourceCaption{*this,
                        "SourceCaption",
                        {120, 570, 1980, 252},
                        "Video Only AVI Size (MB) :",
                        &AudioSettingsFrame};
    TextBox Source{*this, "Source", {2160, 540, 972, 288}, "550", &AudioSettingsFrame};
    Label TargetCaption{*this,
                        "TargetCaption",
                        {120, 930, 1980, 252},
                        "Target AVI Size (MB) :",
                        &AudioSettingsFrame};
    TextBox Target{*this, "Target", {2160, 900, 972, 288}, "650", &AudioSettingsFrame};
    Button AdvancedButton{*this, "AdvancedButton", {600, 1320, 1452, 372}, "Advanced"};
    Label InterleavingCaption{
        *this, "InterleavingCaption", {2280, 1300, 972, 228}, "Interleaving:"};
    Label Interl{*this, "Interl", {2280, 1524, 972, 192}, "ON"};
    Label ResultBox{*this, "ResultBox", {120, 2004, 3492, 612}, ""};
    Label ResultCaption{*this, "ResultCaption", {240, 2070, 1500, 252}, "Resulting Bitrate :"};
    TextBox Result{*this, "Result", {1800, 2040, 852, 288}};
    Label ResultUnit{*this, "ResultUnit", {2760, 2070, 600, 252}, "kbps"};
    Label SuggestionCaption{
        *this, "SuggestionCaption", {240, 2364, 1500, 252}, "Suggested Bitrate :"};
    Label Qual{*this, "Qual", {1800, 2364, 1740, 252}, "128kbps (Good)"};

  private:
    // The audio bitrate over the three boxes and the interleave overhead.
    AudioBitrateSteps BoxesBitrate() const;
    // The result, and the standard bitrate suggested for it; none when a handler does not compute.
    void ShowAudioBitrate(const std::optional<AudioBitrateSteps>& result);
    // How the result shown was reached, or why there is none.
    WorkingSheet ResultWorking() const;
    void MLength_Edited();
    void MLength_LostFocus();
    void MLength_MouseUp();
    void Source_Edited();
    void Target_Edited();
    void Source_MouseUp();
    void Target_MouseUp();
    void Result_Edited();
    void AdvancedButton_Click();

    // An empty or zero length becomes 1 in the box, so that it can be divided by.
    void GuardLength();
    // The edited box of a size pair: guards the others, stores its value and computes.
    void SizeBox_Edited(TextBox& edited, TextBox& other, double& stored);
    void SuggestAudioBitrate(double result);
    // The result shown, or why none is shown.
    std::optional<AudioBitrateSteps> shown_;
    std::string whyNone_;
};

}  // namespace brevolt
