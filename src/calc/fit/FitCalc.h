// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/Calculator.h"
#include "calc/TimeBoxes.h"
#include "calc/fit/FitBudget.h"
#include "settings/FitSettings.h"

namespace brevolt {

// The fit to size calculator: the video bitrate that makes a video, with its audio, subtitles,
// attachments and its container's overhead, fit a disc, a stick or an upload limit.
class FitCalc : public Calculator {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "FitCalc";
    // The fit settings are edited in place: the window both starts from them and writes to them.
    FitCalc(WindowRegistry& registry, Settings& record, FitSettings& fit,
            const Separators& regional);
    ~FitCalc() override;

    void Form_Load() override;
    bool TakesMediaFile() const override { return true; }
    // The length, the audio tracks as copied with their bytes, the subtitles and attachments,
    // and the picture's size and frame rate.
    std::vector<std::string> Form_MediaFile(const MediaFacts& file) override;

    Shape WindowBorder{*this, "WindowBorder", {30, 30, 6960, 5820}, {176, 88, 0}, 3};

    // Rectangles are left, top, width and height, and a control inside a frame counts from the
    // frame's corner. The target list starts at 1740 and is 1530 wide, so it ends at 3270, within
    // this frame's 3390. Check that sum when widening a field.
    Frame TargetFrame{*this, "TargetFrame", {120, 90, 3390, 2250}, "Target"};
    Label TargetCaption{*this, "TargetCaption", {30, 300, 1650, 252}, "Target :", &TargetFrame};
    // The text may be a preset's name, the custom item or something typed over the list;
    // TargetBytes sorts out which.
    ComboBox TargetPreset{*this, "TargetPreset", {1740, 270, 1530, 288}, "", &TargetFrame};
    Label SizeCaption{*this, "SizeCaption", {30, 630, 1650, 252}, "Size :", &TargetFrame};
    // Doubles as display and input: under a preset it shows the preset's size, and typing in it
    // turns the target into a custom size.
    TextBox Size{*this, "Size", {1740, 600, 660, 288}, "", &TargetFrame};
    ComboBox Unit{*this, "Unit", {2460, 600, 810, 288}, "", &TargetFrame};
    Label PartsCaption{
        *this, "PartsCaption", {30, 960, 1650, 252}, "Discs or Files :", &TargetFrame};
    TextBox Parts{*this, "Parts", {1740, 930, 660, 288}, "1", &TargetFrame};
    Label MarginCaption{
        *this, "MarginCaption", {30, 1290, 1650, 252}, "Safety Margin (%) :", &TargetFrame};
    TextBox Margin{*this, "Margin", {1740, 1260, 660, 288}, "2", &TargetFrame};
    Label SubtitlesCaption{
        *this, "SubtitlesCaption", {30, 1620, 1650, 252}, "Subtitles (bytes) :", &TargetFrame};
    TextBox Subtitles{*this, "Subtitles", {1740, 1590, 1530, 288}, "0", &TargetFrame};
    Label AttachmentsCaption{
        *this, "AttachmentsCaption", {30, 1950, 1650, 252}, "Attachments (bytes) :", &TargetFrame};
    TextBox Attachments{*this, "Attachments", {1740, 1920, 1530, 288}, "0", &TargetFrame};

    Frame VideoFrame{*this, "VideoFrame", {3570, 90, 3330, 2250}, "Video"};
    Label LengthCaption{
        *this, "LengthCaption", {120, 300, 1380, 252}, "Length (h:m:s) :", &VideoFrame};
    // The texts given to the fields here are placeholders until Form_Load puts in the saved
    // values.
    TextBox Time1{*this, "Time1", {1560, 270, 390, 288}, "1", &VideoFrame};
    Label MinutesSeparator{*this, "MinutesSeparator", {1965, 306, 90, 252}, ":", &VideoFrame};
    TextBox Time2{*this, "Time2", {2070, 270, 390, 288}, "40", &VideoFrame};
    Label SecondsSeparator{*this, "SecondsSeparator", {2475, 306, 90, 252}, ":", &VideoFrame};
    TextBox Time3{*this, "Time3", {2580, 270, 630, 288}, "00.00", &VideoFrame};
    Label ContainerCaption{
        *this, "ContainerCaption", {120, 630, 1380, 252}, "Container :", &VideoFrame};
    ComboBox OutputContainer{*this, "OutputContainer", {1560, 600, 1650, 288}, "", &VideoFrame};
    Label CodecCaption{*this, "CodecCaption", {120, 960, 1380, 252}, "Codec :", &VideoFrame};
    ComboBox Family{*this, "Family", {1560, 930, 1650, 288}, "", &VideoFrame};
    Label WidthCaption{
        *this, "WidthCaption", {120, 1290, 1380, 252}, "Width (pixels) :", &VideoFrame};
    TextBox PictureWidth{*this, "PictureWidth", {1560, 1260, 780, 288}, "1920", &VideoFrame};
    Label HeightCaption{
        *this, "HeightCaption", {120, 1620, 1380, 252}, "Height (pixels) :", &VideoFrame};
    TextBox PictureHeight{*this, "PictureHeight", {1560, 1590, 780, 288}, "1080", &VideoFrame};
    Label FpsCaption{*this, "FpsCaption", {120, 1950, 1380, 252}, "Frames/s :", &VideoFrame};
    TextBox Fps{*this, "Fps", {1560, 1920, 780, 288}, "25", &VideoFrame};

    Frame StreamsFrame{
        *this, "StreamsFrame", {120, 2385, 6780, 960}, "Audio Tracks (codec, kbit/s)"};
    Label Track1Caption{*this, "Track1Caption", {120, 300, 720, 252}, "Track 1 :", &StreamsFrame};
    ComboBox Track1Codec{*this, "Track1Codec", {900, 270, 1020, 288}, "aac", &StreamsFrame};
    TextBox Track1Kbps{*this, "Track1Kbps", {1980, 270, 630, 288}, "128", &StreamsFrame};
    Label Track2Caption{*this, "Track2Caption", {2730, 300, 720, 252}, "Track 2 :", &StreamsFrame};
    ComboBox Track2Codec{*this, "Track2Codec", {3510, 270, 1020, 288}, "aac", &StreamsFrame};
    TextBox Track2Kbps{*this, "Track2Kbps", {4590, 270, 630, 288}, "128", &StreamsFrame};
    Label Track3Caption{*this, "Track3Caption", {120, 630, 720, 252}, "Track 3 :", &StreamsFrame};
    ComboBox Track3Codec{*this, "Track3Codec", {900, 600, 1020, 288}, "aac", &StreamsFrame};
    TextBox Track3Kbps{*this, "Track3Kbps", {1980, 600, 630, 288}, "128", &StreamsFrame};
    Label Track4Caption{*this, "Track4Caption", {2730, 630, 720, 252}, "Track 4 :", &StreamsFrame};
    ComboBox Track4Codec{*this, "Track4Codec", {3510, 600, 1020, 288}, "aac", &StreamsFrame};
    TextBox Track4Kbps{*this, "Track4Kbps", {4590, 600, 630, 288}, "128", &StreamsFrame};
    Button AddTrackButton{
        *this, "AddTrackButton", {5340, 270, 1320, 300}, "Add Track", &StreamsFrame};
    Button RemoveTrackButton{
        *this, "RemoveTrackButton", {5340, 600, 1320, 300}, "Remove Track", &StreamsFrame};

    // Has no text of its own: it draws the border around the result fields that follow.
    Label ResultBox{*this, "ResultBox", {120, 3390, 6780, 750}, ""};
    Label ResultCaption{*this, "ResultCaption", {150, 3510, 2010, 252}, "Video Bitrate (kbit/s) :"};
    // Locked in the constructor, so its text comes from ShowFit alone.
    TextBox Result{*this, "Result", {2220, 3480, 840, 288}};
    Label Bpp{*this, "Bpp", {3180, 3510, 3600, 252}, ""};
    Label FirstSizeCaption{
        *this, "FirstSizeCaption", {150, 3840, 2010, 252}, "First encode came out at :"};
    TextBox FirstSize{*this, "FirstSize", {2220, 3810, 840, 288}, ""};
    // Form_Load fills the list but does not set the choice, so it starts at this unit whenever the
    // window is opened.
    ComboBox FirstUnit{*this, "FirstUnit", {3120, 3810, 720, 288}, "MB"};
    Label CorrectedCaption{
        *this, "CorrectedCaption", {3900, 3840, 1800, 252}, "Second Try (kbit/s) :"};
    TextBox Corrected{*this, "Corrected", {5760, 3810, 900, 288}};
    // Lies over the result fields inside ResultBox, from 3450 to 4110 of the box's 3390 to 4140.
    // ShowFit makes either this label or those fields visible, so the two do not overlap on
    // screen.
    Label Refusal{*this, "Refusal", {240, 3450, 6540, 660}, ""};

    Frame CommandsFrame{*this, "CommandsFrame", {120, 4185, 6780, 1620}, "Commands"};
    Label CommandsCaption{*this,
                          "CommandsCaption",
                          {120, 330, 3600, 252},
                          "Two-pass ffmpeg commands :",
                          &CommandsFrame};
    Button CopyCommandsButton{
        *this, "CopyCommandsButton", {5280, 270, 1380, 372}, "Copy Commands", &CommandsFrame};
    // Holds either the commands or a sentence saying why there are none; it is empty when there is
    // no fit.
    TextBox Commands{*this, "Commands", {120, 690, 6540, 870}, "", &CommandsFrame};

  private:
    struct TrackRow {
        Label& caption;
        ComboBox& codec;
        TextBox& kbps;
        // A track copied from a media file counts as the file's, until its bitrate is typed.
        std::optional<std::int64_t> copiedBytes{};
        int sampleRate = AudioTrack{}.sampleRate;
    };

    // The window's fields as the computation's input, or why they make none.
    bool FieldInput(FitInput& input, std::string& why) const;
    std::optional<std::int64_t> TargetBytes(std::string& why) const;
    // Computes everything the window shows from its fields, and keeps them in the settings.
    void ShowFit();
    void ShowCorrection();
    void ShowCommands(const FitInput& input);
    void ShowKeptStreams(Container container);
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
    void AddTrackButton_Click();
    void RemoveTrackButton_Click();
    void CopyCommandsButton_Click();

    FitSettings& fit_;
    std::array<TrackRow, FitAudioRows> tracks_{{
        {Track1Caption, Track1Codec, Track1Kbps},
        {Track2Caption, Track2Codec, Track2Kbps},
        {Track3Caption, Track3Codec, Track3Kbps},
        {Track4Caption, Track4Codec, Track4Kbps},
    }};
    int shownTracks_ = 1;
    // The last media file opened, counted as the container keeps it; the subtitle and
    // attachment boxes show what the container they were last filled for keeps of it.
    std::optional<MediaFacts> file_;
    std::optional<Container> keptFor_;
    // Works on the texts of the three boxes, so it has to be declared after them: members are
    // built in the order they are declared.
    TimeBoxes timeBoxes_{Time1.Text, Time2.Text, Time3.Text, separators};
    // What the window shows, or why it shows no bitrate.
    std::optional<FitSteps> shown_;
    std::optional<FitSteps> refused_;  // a fit computed and refused, for its working
    // Goes with a missing shown_: the refusal's reason when refused_ is set, otherwise the field
    // that could not be read.
    std::string whyNone_;
    // Set only when the corrected bitrate is above zero; otherwise correctionWhy_ says what is
    // missing or wrong.
    std::optional<FitCorrection> correction_;
    std::string correctionWhy_;
};

}  // namespace brevolt
