#pragma once

#include "calc/Calculator.h"

namespace brevolt {

// The audio bitrate calculator: which audio bitrate fills the target size once the video-only
// file exists.
class AudioCalc : public Calculator {
  public:
    AudioCalc(WindowRegistry& registry, Settings& record, const Separators& regional);

    void Form_Load() override;

    // The audio bitrate over the three boxes and the interleave overhead.
    double BoxesBitrate() const;
    void ShowAudioBitrate(double result);

    Shape Shape1{*this, "Shape1", {30, 30, 3684, 2628}, {128, 0, 128}, 3};
    Frame Frame1{*this, "Frame1", {120, 60, 3492, 1200}, "Settings"};
    Label Label1{*this, "Label1", {120, 210, 1980, 252}, "Movie Length (min) :", &Frame1};
    TextBox MLength{*this, "MLength", {2160, 180, 972, 288}, "100", &Frame1};
    Label Label2{*this, "Label2", {120, 570, 1980, 252}, "Video Only AVI Size (MB) :", &Frame1};
    TextBox Source{*this, "Source", {2160, 540, 972, 288}, "550", &Frame1};
    Label Label3{*this, "Label3", {120, 930, 1980, 252}, "Target AVI Size (MB) :", &Frame1};
    TextBox Target{*this, "Target", {2160, 900, 972, 288}, "650", &Frame1};
    Button Command1{*this, "Command1", {600, 1320, 1452, 372}, "Advanced"};
    Label Label8{*this, "Label8", {2280, 1300, 972, 228}, "Interleaving:"};
    Label Interl{*this, "Interl", {2280, 1524, 972, 192}, "ON"};
    Label Label5{*this, "Label5", {120, 2004, 3492, 612}, ""};
    Label Label4{*this, "Label4", {240, 2070, 1500, 252}, "Resulting Bitrate :"};
    TextBox Result{*this, "Result", {1800, 2040, 852, 288}};
    Label Label6{*this, "Label6", {2760, 2070, 600, 252}, "kbps"};
    Label Label7{*this, "Label7", {240, 2364, 1500, 252}, "Suggested Bitrate :"};
    Label Qual{*this, "Qual", {1800, 2364, 1740, 252}, "128kbps (Good)"};

  private:
    void MLength_KeyUp();
    void MLength_LostFocus();
    void MLength_MouseUp();
    void Source_KeyUp();
    void Target_KeyUp();
    void Source_MouseUp();
    void Target_MouseUp();
    void Result_KeyUp();
    void Command1_Click();

    // An empty or zero length becomes 1 in the box, so that it can be divided by.
    void GuardLength();
    // The edited box of a size pair: guards the others, stores its value and computes.
    void SizeBox_KeyUp(TextBox& edited, TextBox& other, double& stored);
    void SuggestAudioBitrate(double result);
};

}  // namespace brevolt
