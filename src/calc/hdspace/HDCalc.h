// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/Calculator.h"
#include "calc/hdspace/HDSpace.h"

namespace brevolt {

// The hard-disk space calculator: how many MB the intermediate video and audio files of a
// conversion need.
class HDCalc : public Calculator {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "HDCalc";
    HDCalc(WindowRegistry& registry, Settings& record, const Separators& regional);

    void Form_Load() override;
    bool TakesMediaFile() const override { return true; }
    // The movie length.
    std::vector<std::string> Form_MediaFile(const MediaFacts& file) override;

    Shape WindowBorder{*this, "WindowBorder", {30, 30, 4884, 2124}, {128, 128, 0}, 3};

    Frame MLengthF{*this, "MLengthF", {120, 240, 1692, 612}, "Movie Length"};
    TextBox MLength{*this, "MLength", {120, 240, 972, 288}, "100", &MLengthF};
    Label MovieLengthUnit{*this, "MovieLengthUnit", {1152, 276, 420, 252}, "min", &MLengthF};

    Frame VideoF{*this, "VideoF", {1920, 120, 2892, 972}, "Video"};
    OptionArray Video{*this,
                      "Video",
                      {{120, 240, 1380, 288}, {120, 600, 1380, 288}},
                      {"Bitrate (kbps)", "Size (MB)"},
                      &VideoF};
    TextBox Video1{*this, "Video1", {1560, 240, 1212, 288}, "910", &VideoF};
    TextBox Video2{*this, "Video2", {1560, 600, 1212, 288}, "650", &VideoF};

    Frame AudioF{*this, "AudioF", {120, 1080, 4692, 612}, "Audio"};
    OptionArray Audio{*this,
                      "Audio",
                      {{120, 240, 1300, 288}, {1440, 240, 1120, 288}, {2620, 240, 1260, 288}},
                      {"WAV 44.1kHz", "WAV 48kHz", "Other (kbps):"},
                      &AudioF};
    ComboBox MP2{*this, "MP2", {3900, 240, 732, 288}, "224", &AudioF};
    // Names MP2 for screen readers; the option beside it says "Other (kbps):" to the eye.
    Label OtherAudioCaption{
        *this, "OtherAudioCaption", {3900, 240, 732, 288}, "Other audio bitrate (kbps)", &AudioF};

    Label ResultBox{*this, "ResultBox", {240, 1752, 4452, 324}, ""};
    Label ResultCaption{
        *this, "ResultCaption", {600, 1800, 2820, 216}, "Hard Disk Space Required (MB) :"};
    Label Result{*this, "Result", {3480, 1800, 1044, 216}, "Label3"};

    // Kept between events.
    double AudioRateKB = 0;  // KB per second
    double VideoSizeMB = 0;
    double TotalSizeMB = 0;

  private:
    // The audio rate of the selected audio option.
    void CalcAudioRate();
    // The video size from the movie length and the bitrate in Video1.
    void CalcVideoByBitrate();
    // The video size as Video2 gives it.
    void CalcVideoBySize();
    // The audio over the movie length and the video.
    void CalcTotal();
    void ShowTotal();
    // As ShowTotal, but only while the movie length is above 0.
    void ShowTotalIfLength();

    // How the total shown was reached, or why it is not shown.
    WorkingSheet ResultWorking() const;
    void Audio_Click(int index);
    void Video_Click(int index);
    void MLength_GotFocus();
    void MLength_KeyUp();
    void MLength_MouseDown();
    void MLength_MouseUp();
    void MLength_LostFocus();
    void Video1_KeyUp();
    void Video1_MouseDown();
    void Video1_MouseUp();
    void Video1_LostFocus();
    void Video2_KeyUp();
    void Video2_MouseDown();
    void Video2_MouseUp();
    void Video2_LostFocus();
    void MP2_Edited();
    void MP2_LostFocus();

    // The video by the selected option.
    void CalcVideo();
    // The steps of a key in MLength up to the showing: the length guarded, computed with and
    // stored.
    void ApplyLength();
    // An emptied length becomes 1 minute, and the video by bitrate follows it.
    void FillLength();
    bool VideoByBitrate() const { return Video[0].Value != 0; }
    void SetAudioRate(const AudioRateSteps& rate);

    // How the kept values were reached: the audio rate and the video size as last computed, and
    // the total with both as it took them.
    AudioRateSteps audioRate_;
    std::optional<VideoSizeSteps> videoByBitrate_;
    HDSpaceWorking totalWorking_;
    bool shownForLength_ = true;  // false while the result is emptied for the length
};

}  // namespace brevolt
