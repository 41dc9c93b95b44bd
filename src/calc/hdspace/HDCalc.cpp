// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/hdspace/HDCalc.h"

#include "calc/ResultText.h"
#include "calc/hdspace/HDSpaceSheet.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "sheet/SheetWriting.h"
#include "text/Tr.h"

namespace brevolt {

HDCalc::HDCalc(WindowRegistry& registry, Settings& record, const Separators& regional)
    : Calculator(registry, record, regional, Context, "Brevolt : HD Space Calc", 4944, 2184) {
    ResultBox.look.bordered = true;
    ResultCaption.look.align = Align::Right;
    for (Label* label : {&ResultCaption, &Result}) {
        label->look.family = "Arial";
        label->look.pointSize = 9;
    }
    Result.look.bold = true;
    Result.AccessibleDescription = "Hard Disk Space Required (MB)";
    Result.Working = [this] { return ResultWorking(); };

    MLength.AccessibleName = "Movie Length";
    Video1.AccessibleName = "Video bitrate (kbps)";
    Video2.AccessibleName = "Video size (MB)";
    MP2.Label = &OtherAudioCaption;
    OtherAudioCaption.Visible = false;

    On(Audio, Event::Click, &HDCalc::Audio_Click);
    On(Video, Event::Click, &HDCalc::Video_Click);
    On(MLength, Event::GotFocus, &HDCalc::MLength_GotFocus);
    On(MLength, Event::KeyUp, &HDCalc::MLength_KeyUp);
    On(MLength, Event::MouseDown, &HDCalc::MLength_MouseDown);
    On(MLength, Event::MouseUp, &HDCalc::MLength_MouseUp);
    On(MLength, Event::LostFocus, &HDCalc::MLength_LostFocus);
    On(Video1, Event::KeyUp, &HDCalc::Video1_KeyUp);
    On(Video1, Event::MouseDown, &HDCalc::Video1_MouseDown);
    On(Video1, Event::MouseUp, &HDCalc::Video1_MouseUp);
    On(Video1, Event::LostFocus, &HDCalc::Video1_LostFocus);
    On(Video2, Event::KeyUp, &HDCalc::Video2_KeyUp);
    On(Video2, Event::MouseDown, &HDCalc::Video2_MouseDown);
    On(Video2, Event::MouseUp, &HDCalc::Video2_MouseUp);
    On(Video2, Event::LostFocus, &HDCalc::Video2_LostFocus);
    On(MP2, Event::Click, &HDCalc::MP2_Edited);
    On(MP2, Event::KeyUp, &HDCalc::MP2_Edited);
    On(MP2, Event::LostFocus, &HDCalc::MP2_LostFocus);
}

void HDCalc::Form_Load() {
    FillZeroMovieLength();
    if (settings.HDVideoMode == 0)
        Video2.Enabled = false;
    else
        Video1.Enabled = false;
    // A stored option that names no button selects the first one.
    const int audio = settings.HDAudioMode;
    Audio.Select(audio >= 0 && audio <= 2 ? audio : 0);
    // A mode that gives no 32-bit number counts as 0, and after rounding everything but 1 selects
    // the first button.
    const int video = RoundHalfEven(settings.HDVideoMode, IntWidth::Bits32).value_or(0);
    Video.Select(video == 1 ? 1 : 0);
    for (const char* item : {"0", "32", "64", "96", "112", "128", "160", "192", "224", "256", "320",
                             "384", "448", "512", "576", "640"})
        MP2.AddItem(item);
    MLength.Text = NumberText(settings.MovieLength);
    MP2.Text = NumberText(settings.HDOtherAudio);
    Video1.Text = NumberText(settings.HDVideoBitrate);
    Video2.Text = NumberText(settings.VideoOnlySize);
    // The calculations read the buttons and boxes, not the settings, so they come after both are
    // filled. CalcTotal is last because it uses the audio and video figures.
    CalcAudioRate();
    MP2.Enabled = Audio[2].Value != 0;
    CalcVideo();
    CalcTotal();
    ShowTotalIfLength();
}

std::vector<std::string> HDCalc::Form_MediaFile(const MediaFacts& file) {
    std::vector<std::string> notes;
    EnterFileLength(MLength, file, notes);
    return notes;
}

// Sets the steps and the rate together, so the sheet explains the same rate that the total uses.
void HDCalc::SetAudioRate(const AudioRateSteps& rate) {
    audioRate_ = rate;
    AudioRateKB = rate.rateKB;
}

// The two WAV choices have a fixed rate and pass 0 as the bitrate; the third takes its bitrate
// from MP2.
void HDCalc::CalcAudioRate() {
    if (Audio[0].Value != 0) SetAudioRate(AudioRateWorking(AudioSource::Wav44, 0));
    if (Audio[1].Value != 0) SetAudioRate(AudioRateWorking(AudioSource::Wav48, 0));
    if (Audio[2].Value != 0) SetAudioRate(AudioRateWorking(AudioSource::Other, ValueOf(MP2)));
}

// The result depends on the length as well as the bitrate, so a change to either must call this
// again before CalcTotal.
void HDCalc::CalcVideoByBitrate() {
    videoByBitrate_ = VideoSizeWorking(ValueOf(MLength), ValueOf(Video1));
    VideoSizeMB = videoByBitrate_->sizeMB;
}

// A typed size has no steps to explain, so those of an earlier bitrate are dropped; otherwise the
// sheet would still show them. The length plays no part here.
void HDCalc::CalcVideoBySize() {
    videoByBitrate_.reset();
    VideoSizeMB = ValueOf(Video2);
}

void HDCalc::CalcVideo() {
    if (VideoByBitrate())
        CalcVideoByBitrate();
    else
        CalcVideoBySize();
}

// Gathers the current audio and video steps with the total made from them, so the sheet and the
// number shown come from the same calculation. It does not renew the audio or video figures
// itself.
void HDCalc::CalcTotal() {
    totalWorking_ = {audioRate_, videoByBitrate_,
                     TotalSpaceWorking(ValueOf(MLength), AudioRateKB, VideoSizeMB)};
    TotalSizeMB = totalWorking_.total.totalMB;
}

void HDCalc::ShowTotal() {
    shownForLength_ = true;
    Result.Text = WholeResultText(TotalSizeMB, separators);
}

// A length that is not above 0 blanks the result, and the cleared flag makes ResultWorking give
// its sheet without one.
void HDCalc::ShowTotalIfLength() {
    if (LeadingNumber(MLength) > 0) {
        ShowTotal();
    } else {
        shownForLength_ = false;
        Result.Text = "";
    }
}

WorkingSheet HDCalc::ResultWorking() const {
    const WorkingSheet sheet = HDSpaceSheet(totalWorking_, separators);
    if (shownForLength_) return sheet;
    return WithoutResult(
        sheet, Tr("HDCalc", "The movie length is not above 0: no space is shown for it."));
}

// The button's index is ignored, as the group itself is asked what is selected. MP2 can be edited
// just while the third button is on.
void HDCalc::Audio_Click(int) {
    CalcAudioRate();
    MP2.Enabled = Audio[2].Value != 0;
    settings.HDAudioMode = static_cast<std::int16_t>(Audio.Selected());
    CalcTotal();
    ShowTotal();
}

// CalcVideo picks the bitrate or the size by the selected button, and the box of the other choice
// is disabled.
void HDCalc::Video_Click(int) {
    CalcVideo();
    Video1.Enabled = Video[0].Value != 0;
    Video2.Enabled = Video[1].Value != 0;
    settings.HDVideoMode = Video.Selected();
    CalcTotal();
    ShowTotal();
}

// Puts 1 in an empty video box before a length is typed, so a calculation started by the typing
// finds a number there.
void HDCalc::MLength_GotFocus() {
    if (Video1.Text.empty()) Video1.Text = IntegerText(1);
    if (Video2.Text.empty()) Video2.Text = IntegerText(1);
}

// Shared by typing and clicking, and leaves the showing to the caller: KeyUp blanks the result for
// a length not above 0, while MouseDown shows it. An empty box changes neither the total nor the
// stored length, so the field can be cleared while typing. The audio rate is not renewed, as it
// does not depend on the length.
void HDCalc::ApplyLength() {
    CleanNumberText(MLength);
    AbsNumberText(MLength);
    if (VideoByBitrate() && !MLength.Text.empty()) CalcVideoByBitrate();
    if (!MLength.Text.empty()) CalcTotal();
    if (!MLength.Text.empty()) settings.MovieLength = ValueOf(MLength);
}

void HDCalc::MLength_KeyUp() {
    ApplyLength();
    ShowTotalIfLength();
}

void HDCalc::MLength_MouseDown() {
    if (Video2.Text.empty()) {
        Video2.Text = IntegerText(1);
        CalcVideoBySize();
    }
    if (Video1.Text.empty()) {
        Video1.Text = IntegerText(1);
        CalcVideoByBitrate();
    }
    ApplyLength();
    ShowTotal();
}

void HDCalc::MLength_MouseUp() { CleanNumberText(MLength); }

// On leaving the box an empty length becomes 1, where ApplyLength would skip it. The text must be
// filled in before the video size and the total read it.
void HDCalc::MLength_LostFocus() {
    if (MLength.Text.empty()) MLength.Text = IntegerText(1);
    if (VideoByBitrate()) CalcVideoByBitrate();
    settings.MovieLength = ValueOf(MLength);
    CalcTotal();
    ShowTotal();
}

// Called when a video box is clicked. A length already there is left alone; a filled-in 1 renews
// the video size at once if that comes from the bitrate.
void HDCalc::FillLength() {
    if (!MLength.Text.empty()) return;
    MLength.Text = IntegerText(1);
    if (VideoByBitrate()) CalcVideoByBitrate();
}

// An emptied box keeps the last bitrate and video size, so the total stays as it was until a digit
// is typed. The text is cleaned and made positive before it is stored or used.
void HDCalc::Video1_KeyUp() {
    CleanNumberText(Video1);
    AbsNumberText(Video1);
    if (!Video1.Text.empty()) settings.HDVideoBitrate = ValueOf(Video1);
    if (!Video1.Text.empty()) CalcVideoByBitrate();
    CalcTotal();
    ShowTotal();
}

void HDCalc::Video1_MouseDown() {
    FillLength();
    Video1_KeyUp();
}

void HDCalc::Video1_MouseUp() { CleanNumberText(Video1); }

void HDCalc::Video1_LostFocus() {
    if (Video1.Text.empty()) Video1.Text = IntegerText(1);
    CalcVideoByBitrate();
    CalcTotal();
    ShowTotal();
}

// While the box is empty the previous total stays on show, as neither the size nor the total is
// renewed.
void HDCalc::Video2_KeyUp() {
    CleanNumberText(Video2);
    AbsNumberText(Video2);
    if (!Video2.Text.empty()) settings.VideoOnlySize = ValueOf(Video2);
    if (!Video2.Text.empty()) {
        CalcVideoBySize();
        CalcTotal();
    }
    ShowTotal();
}

void HDCalc::Video2_MouseDown() {
    FillLength();
    CleanNumberText(Video2);
    AbsNumberText(Video2);
    if (!Video2.Text.empty()) {
        CalcVideoBySize();
        CalcTotal();
    }
    ShowTotal();
}

void HDCalc::Video2_MouseUp() { CleanNumberText(Video2); }

void HDCalc::Video2_LostFocus() {
    if (Video2.Text.empty()) Video2.Text = IntegerText(1);
    CalcVideoBySize();
    CalcTotal();
    ShowTotal();
}

// Serves both a pick from the list and typing. It uses the Other source without asking the
// buttons, which fits because MP2 is enabled just for that choice.
void HDCalc::MP2_Edited() {
    CleanNumberText(MP2);
    AbsNumberText(MP2);
    if (!MP2.Text.empty()) settings.HDOtherAudio = ValueOf(MP2);
    if (!MP2.Text.empty()) SetAudioRate(AudioRateWorking(AudioSource::Other, ValueOf(MP2)));
    CalcTotal();
    ShowTotal();
}

// An empty box becomes 1 before it is read, so the audio rate is always worked out from a filled
// box here.
void HDCalc::MP2_LostFocus() {
    if (MP2.Text.empty()) MP2.Text = IntegerText(1);
    SetAudioRate(AudioRateWorking(AudioSource::Other, ValueOf(MP2)));
    CalcTotal();
    ShowTotal();
}

}  // namespace brevolt
