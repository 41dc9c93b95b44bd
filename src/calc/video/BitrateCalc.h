// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/Calculator.h"
#include "calc/TimeBoxes.h"
#include "calc/interleave/InterleaveOwner.h"
#include "calc/video/VideoBitrate.h"

namespace brevolt {

// The video bitrate calculator: how many kbps of video fit on the CDs for the movie's length.
class BitrateCalc : public Calculator, public InterleaveOwner {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "BitrateCalc";
    BitrateCalc(WindowRegistry& registry, Settings& record, const Separators& regional);

    void Form_Load() override;
    void InterleaveChanged() override;
    bool TakesMediaFile() const override { return true; }
    // The movie length and, from a file of one audio track, the audio bitrate.
    std::vector<std::string> Form_MediaFile(const MediaFacts& file) override;

    Shape WindowBorder{*this, "WindowBorder", {30, 50, 5820, 2560}, {192, 0, 0}, 3};

    Frame BasicSettingsFrame{*this, "BasicSettingsFrame", {120, 120, 2772, 1692}, "Basic Settings"};
    Label MovieLengthCaption{*this,
                             "MovieLengthCaption",
                             {120, 270, 1572, 372},
                             "Movie Length (Mins) :",
                             &BasicSettingsFrame};
    TextBox MLength{*this, "MLength", {1800, 240, 852, 288}, "100", &BasicSettingsFrame};
    Label TimeCaption{
        *this, "TimeCaption", {90, 630, 972, 252}, "Hr:Min:Secs :", &BasicSettingsFrame};
    TextBox Time1{*this, "Time1", {1100, 600, 330, 288}, "1", &BasicSettingsFrame};
    Label MinutesSeparator{
        *this, "MinutesSeparator", {1472, 636, 90, 252}, ":", &BasicSettingsFrame};
    TextBox Time2{*this, "Time2", {1580, 600, 330, 288}, "40", &BasicSettingsFrame};
    Label SecondsSeparator{
        *this, "SecondsSeparator", {1952, 636, 90, 252}, ":", &BasicSettingsFrame};
    TextBox Time3{*this, "Time3", {2060, 600, 576, 288}, "00.00", &BasicSettingsFrame};
    Label AudioCaption{*this,
                       "AudioCaption",
                       {120, 990, 1572, 252},
                       "Audio Bitrate (kbps) :",
                       &BasicSettingsFrame};
    ComboBox Audio{*this, "Audio", {1800, 960, 852, 288}, "128", &BasicSettingsFrame};
    Label CDsCaption{
        *this, "CDsCaption", {120, 1380, 1572, 252}, "No.Of CD's :", &BasicSettingsFrame};
    ComboBox CDs{*this, "CDs", {1800, 1320, 852, 288}, "1", &BasicSettingsFrame};

    Frame ExtraSettingsFrame{
        *this, "ExtraSettingsFrame", {3000, 120, 2772, 1692}, "Extra Settings"};
    Label CapacityCaption{
        *this, "CapacityCaption", {120, 360, 1572, 372}, "CD Capacity (MB) :", &ExtraSettingsFrame};
    ComboBox Capacity{*this, "Capacity", {1800, 360, 852, 288}, "650", &ExtraSettingsFrame};
    Label ExtraCaption{*this,
                       "ExtraCaption",
                       {120, 720, 1572, 372},
                       "Extra space for other material (MB) :",
                       &ExtraSettingsFrame};
    TextBox Extra{*this, "Extra", {1800, 840, 852, 288}, "0", &ExtraSettingsFrame};
    Button AdvancedButton{
        *this, "AdvancedButton", {120, 1200, 1452, 372}, "Advanced", &ExtraSettingsFrame};
    Label InterleavingCaption{
        *this, "InterleavingCaption", {1686, 1176, 966, 226}, "Interleaving:", &ExtraSettingsFrame};
    Label Interl{*this, "Interl", {1686, 1400, 966, 192}, "ON", &ExtraSettingsFrame};

    Label ResultBox{*this, "ResultBox", {600, 1872, 4692, 660}, ""};
    Label ResultCaption{
        *this, "ResultCaption", {720, 1920, 2412, 372}, "Estimated Video Bitrate :"};
    TextBox Result{*this, "Result", {3240, 1920, 852, 288}};
    Label ResultUnit{*this, "ResultUnit", {4200, 1920, 732, 372}, "kbps"};
    Label QualityCaption{*this, "QualityCaption", {1080, 2256, 2052, 252}, "Estimated Quality :"};
    Label Qual{*this, "Qual", {3360, 2256, 1812, 252}, "Medium"};

  private:
    // The minutes in MLength shown as hours, minutes and seconds in the time boxes.
    void SplitLengthToTime();
    // The time boxes read back into the length, which is then stored and computed. While the
    // seconds box's own keys are handled, a seconds text that is already a number stays as typed,
    // so that "5." can still become "5.5".
    void JoinTimeToLength(bool keepTypedSeconds = false);
    // Tidies the time boxes, fills the empty ones with 0 and carries seconds and minutes above 60;
    // `exempt` (a box the mouse went down in, or none) is neither filled nor carried from.
    void NormalizeTimeFields(const Control* exempt);

    // The video bitrate over the window's fields and the interleave overhead.
    VideoBitrateSteps FieldBitrate() const;
    // The result, and the quality words that rate it; none when a handler does not compute.
    void ShowVideoBitrate(const std::optional<VideoBitrateSteps>& result);
    // How the result shown was reached, or why there is none.
    WorkingSheet ResultWorking() const;
    void MLength_KeyUp();
    void MLength_MouseDown();
    void MLength_LostFocus();
    void Audio_Edited();
    void Audio_GotFocus();
    void Audio_LostFocus();
    void CDs_Edited();
    void CDs_GotFocus();
    void CDs_LostFocus();
    void Capacity_Edited();
    void Capacity_GotFocus();
    void Capacity_LostFocus();
    void Extra_Edited();
    void Extra_GotFocus();
    void Result_Edited();
    void AdvancedButton_Click();

    // Each bound to the three time boxes.
    void TimeBox_KeyPress(TextBox& box);
    void TimeBox_KeyUp(TextBox& box);
    void TimeBox_MouseDown(TextBox& box);
    void Time3_MouseUp();
    void Time3_LostFocus();
    void TimeBox_LostFocus();

    // Gives the empty fields among the five inputs, other than `handled`, their fill values so
    // that the computation finds numbers there; the time boxes leave the length alone.
    void FillTheOthers(const Control* handled, bool withLength = true);
    void RateVideoQuality(double result);
    // The bitrate of the fields, none while the length is empty or 0.
    std::optional<VideoBitrateSteps> LengthBitrate();

    // The result shown, or why none is shown.
    std::optional<VideoBitrateSteps> shown_;
    std::string whyNone_;
    std::string lengthWhy_;  // why LengthBitrate gave none, until the next showing
    // CDCount from the CDs box; a count beyond its 16-bit range is stored as the nearest in range.
    void StoreCDCount();
    TimeBoxes timeBoxes_{Time1.Text, Time2.Text, Time3.Text, separators};
};

}  // namespace brevolt
