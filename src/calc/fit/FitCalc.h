#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/Calculator.h"
#include "calc/TimeBoxes.h"
#include "settings/FitSettings.h"

namespace brevolt {

// The fit's kinds stay out of this header: the files of the main window and of the registry
// include it beside the quick converter's, whose size units have the same name.
struct FitInput;
struct FitSteps;
struct FitCorrection;

// The fit to size calculator: the video bitrate that makes a video, with its audio, subtitles,
// attachments and its container's overhead, fit a disc, a stick or an upload limit.
class FitCalc : public Calculator {
  public:
    FitCalc(WindowRegistry& registry, Settings& record, FitSettings& fit,
            const Separators& regional);
    ~FitCalc() override;

    void Form_Load() override;
    bool TakesMediaFile() const override { return true; }
    // The length, the audio tracks as copied with their bytes, the subtitles and attachments,
    // and the picture's size and frame rate.
    std::vector<std::string> Form_MediaFile(const MediaFacts& file) override;

    Shape WindowBorder{*this, "WindowBorder", {30, 30, 7380, 8430}, {176, 88, 0}, 3};

    Frame TargetFrame{*this, "TargetFrame", {120, 120, 3540, 2160}, "Target"};
    Label TargetCaption{*this, "TargetCaption", {120, 300, 1380, 252}, "Target :", &TargetFrame};
    ComboBox TargetPreset{*this, "TargetPreset", {1560, 270, 1860, 288}, "", &TargetFrame};
    Label SizeCaption{*this, "SizeCaption", {120, 660, 1380, 252}, "Size :", &TargetFrame};
    TextBox Size{*this, "Size", {1560, 630, 900, 288}, "", &TargetFrame};
    ComboBox Unit{*this, "Unit", {2520, 630, 900, 288}, "", &TargetFrame};
    Label PartsCaption{
        *this, "PartsCaption", {120, 1020, 1380, 252}, "Discs or Files :", &TargetFrame};
    TextBox Parts{*this, "Parts", {1560, 990, 900, 288}, "1", &TargetFrame};
    Label MarginCaption{
        *this, "MarginCaption", {120, 1380, 1380, 252}, "Safety Margin (%) :", &TargetFrame};
    TextBox Margin{*this, "Margin", {1560, 1350, 900, 288}, "2", &TargetFrame};
    Label ContainerCaption{
        *this, "ContainerCaption", {120, 1740, 1380, 252}, "Container :", &TargetFrame};
    ComboBox OutputContainer{*this, "OutputContainer", {1560, 1710, 1860, 288}, "", &TargetFrame};

    Frame VideoFrame{*this, "VideoFrame", {3780, 120, 3540, 2160}, "Video"};
    Label LengthCaption{
        *this, "LengthCaption", {120, 300, 1380, 252}, "Length (h:m:s) :", &VideoFrame};
    TextBox Time1{*this, "Time1", {1560, 270, 420, 288}, "1", &VideoFrame};
    Label MinutesSeparator{*this, "MinutesSeparator", {1995, 306, 90, 252}, ":", &VideoFrame};
    TextBox Time2{*this, "Time2", {2100, 270, 420, 288}, "40", &VideoFrame};
    Label SecondsSeparator{*this, "SecondsSeparator", {2535, 306, 90, 252}, ":", &VideoFrame};
    TextBox Time3{*this, "Time3", {2640, 270, 780, 288}, "00.00", &VideoFrame};
    Label CodecCaption{*this, "CodecCaption", {120, 660, 1380, 252}, "Codec :", &VideoFrame};
    ComboBox Family{*this, "Family", {1560, 630, 1860, 288}, "", &VideoFrame};
    Label WidthCaption{
        *this, "WidthCaption", {120, 1020, 1380, 252}, "Width (pixels) :", &VideoFrame};
    TextBox PictureWidth{*this, "PictureWidth", {1560, 990, 900, 288}, "1920", &VideoFrame};
    Label HeightCaption{
        *this, "HeightCaption", {120, 1380, 1380, 252}, "Height (pixels) :", &VideoFrame};
    TextBox PictureHeight{*this, "PictureHeight", {1560, 1350, 900, 288}, "1080", &VideoFrame};
    Label FpsCaption{*this, "FpsCaption", {120, 1740, 1380, 252}, "Frames/s :", &VideoFrame};
    TextBox Fps{*this, "Fps", {1560, 1710, 900, 288}, "25", &VideoFrame};

    Frame StreamsFrame{
        *this, "StreamsFrame", {120, 2400, 7200, 2160}, "Audio, Subtitles and Attachments"};
    Label TrackCodecHeading{
        *this, "TrackCodecHeading", {1200, 270, 1200, 252}, "Codec", &StreamsFrame};
    Label TrackKbpsHeading{
        *this, "TrackKbpsHeading", {2520, 270, 1020, 252}, "kbit/s", &StreamsFrame};
    Label Track1Caption{*this, "Track1Caption", {120, 600, 1020, 252}, "Track 1 :", &StreamsFrame};
    ComboBox Track1Codec{*this, "Track1Codec", {1200, 570, 1200, 288}, "aac", &StreamsFrame};
    TextBox Track1Kbps{*this, "Track1Kbps", {2520, 570, 900, 288}, "128", &StreamsFrame};
    Label Track2Caption{*this, "Track2Caption", {120, 960, 1020, 252}, "Track 2 :", &StreamsFrame};
    ComboBox Track2Codec{*this, "Track2Codec", {1200, 930, 1200, 288}, "aac", &StreamsFrame};
    TextBox Track2Kbps{*this, "Track2Kbps", {2520, 930, 900, 288}, "128", &StreamsFrame};
    Label Track3Caption{*this, "Track3Caption", {120, 1320, 1020, 252}, "Track 3 :", &StreamsFrame};
    ComboBox Track3Codec{*this, "Track3Codec", {1200, 1290, 1200, 288}, "aac", &StreamsFrame};
    TextBox Track3Kbps{*this, "Track3Kbps", {2520, 1290, 900, 288}, "128", &StreamsFrame};
    Label Track4Caption{*this, "Track4Caption", {120, 1680, 1020, 252}, "Track 4 :", &StreamsFrame};
    ComboBox Track4Codec{*this, "Track4Codec", {1200, 1650, 1200, 288}, "aac", &StreamsFrame};
    TextBox Track4Kbps{*this, "Track4Kbps", {2520, 1650, 900, 288}, "128", &StreamsFrame};
    Button AddTrack{*this, "AddTrack", {3720, 540, 1560, 372}, "Add Track", &StreamsFrame};
    Button RemoveTrack{*this, "RemoveTrack", {5460, 540, 1560, 372}, "Remove Track", &StreamsFrame};
    Label SubtitlesCaption{
        *this, "SubtitlesCaption", {3720, 1320, 1920, 252}, "Subtitles (bytes) :", &StreamsFrame};
    TextBox Subtitles{*this, "Subtitles", {5700, 1290, 1320, 288}, "0", &StreamsFrame};
    Label AttachmentsCaption{*this,
                             "AttachmentsCaption",
                             {3720, 1680, 1920, 252},
                             "Attachments (bytes) :",
                             &StreamsFrame};
    TextBox Attachments{*this, "Attachments", {5700, 1650, 1320, 288}, "0", &StreamsFrame};

    Label ResultBox{*this, "ResultBox", {120, 4680, 7200, 1560}, ""};
    Label ResultCaption{*this, "ResultCaption", {240, 4800, 2940, 252}, "Video Bitrate (kbit/s) :"};
    TextBox Result{*this, "Result", {3240, 4770, 1200, 288}};
    Label Refusal{*this, "Refusal", {3240, 4740, 3960, 420}, ""};
    Label BppCaption{*this, "BppCaption", {240, 5160, 2940, 252}, "Bits per Pixel :"};
    Label Bpp{*this, "Bpp", {3240, 5160, 3960, 252}, ""};
    Label FirstSizeCaption{
        *this, "FirstSizeCaption", {240, 5520, 2940, 252}, "First encode came out at :"};
    TextBox FirstSize{*this, "FirstSize", {3240, 5490, 1200, 288}, ""};
    ComboBox FirstUnit{*this, "FirstUnit", {4500, 5490, 900, 288}, "MB"};
    Label CorrectedCaption{
        *this, "CorrectedCaption", {240, 5880, 2940, 252}, "Second Try (kbit/s) :"};
    TextBox Corrected{*this, "Corrected", {3240, 5850, 1200, 288}};

    Frame CommandsFrame{*this, "CommandsFrame", {120, 6360, 7200, 1980}, "Commands"};
    Label CommandsCaption{*this,
                          "CommandsCaption",
                          {120, 270, 6960, 252},
                          "Two-pass ffmpeg commands :",
                          &CommandsFrame};
    TextBox Commands{*this, "Commands", {120, 540, 6960, 960}, "", &CommandsFrame};
    Button CopyCommands{
        *this, "CopyCommands", {5460, 1560, 1620, 372}, "Copy Commands", &CommandsFrame};

  private:
    struct TrackRow {
        Label& caption;
        ComboBox& codec;
        TextBox& kbps;
        // A track copied from a media file counts its own bytes, until its bitrate is typed.
        std::optional<std::int64_t> copiedBytes{};
        std::string copiedCodec{};  // FFmpeg's name of the copied track's codec
        int sampleRate = 48000;
    };

    // The window's fields as the computation's input, or why they make none.
    bool FieldInput(FitInput& input, std::string& why) const;
    std::optional<std::int64_t> TargetBytes(std::string& why) const;
    // Computes everything the window shows from its fields, and keeps them in the settings.
    void ShowFit();
    void ShowCorrection();
    void ShowCommands();
    void StoreFields();
    void ShowTrackRows();
    WorkingSheet ResultWorking() const;
    WorkingSheet CorrectionWorkingSheet() const;

    void TargetPreset_Edited();
    void Unit_Click();
    void Size_KeyUp();
    void NumberField_KeyUp(TextBox& field, double limit);
    void WholeField_KeyUp(TextBox& field, double limit);
    void TimeBox_KeyPress(TextBox& box);
    void TimeBox_KeyUp(TextBox& box);
    void TimeBox_LostFocus();
    void TrackKbps_KeyUp(TrackRow& row);
    void AddTrack_Click();
    void RemoveTrack_Click();
    void CopyCommands_Click();

    FitSettings& fit_;
    std::array<TrackRow, FitAudioRows> tracks_{{
        {Track1Caption, Track1Codec, Track1Kbps},
        {Track2Caption, Track2Codec, Track2Kbps},
        {Track3Caption, Track3Codec, Track3Kbps},
        {Track4Caption, Track4Codec, Track4Kbps},
    }};
    int shownTracks_ = 1;
    // The last media file's subtitle streams (FFmpeg's codec names) and whether it has
    // attachments, which the commands copy.
    std::vector<std::string> fileSubtitles_;
    bool fileAttachments_ = false;
    TimeBoxes timeBoxes_{Time1.Text, Time2.Text, Time3.Text, separators};
    // What the window shows, or why it shows no bitrate.
    std::unique_ptr<FitSteps> shown_;
    std::unique_ptr<FitSteps> refused_;  // a fit computed and refused, for its working
    std::string whyNone_;
    std::unique_ptr<FitCorrection> correction_;
    std::string correctionWhy_;
};

}  // namespace brevolt
