// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/interleave/Advanced.h"

#include <cmath>

#include "calc/VideoSystems.h"
#include "calc/interleave/Interleave.h"
#include "numtext/Rounding.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

Advanced::Advanced(WindowRegistry& registry, Settings& record, const Separators& regional)
    : Calculator(registry, record, regional, Context, "Advanced", 2892, 3036) {
    look.inTaskbar = false;
    look.dialog = true;
    FramesUnit.look.align = Align::Right;
    OkButton.Default = true;
    Itime.AccessibleName = "Interleave time (ms)";
    for (std::size_t i = 0; i < VideoSystems.size(); ++i)
        BoxOf(FramesModeOf(static_cast<int>(i)))->AccessibleName =
            std::string(VideoSystems[i].framesCaption) + " frames";
    On(InterlOpt, Event::Click, &Advanced::InterlOpt_Click);
    On(OkButton, Event::Click, &Advanced::OkButton_Click);
}

// The position of a caption is the value of its InterleaveMode: Off is 0, Time is 1, and the
// frames modes follow from 2 in the order of VideoSystems. It runs while InterlOpt is being
// initialized, so it must not depend on the dialog's members.
std::vector<std::string> Advanced::OptionCaptions() {
    std::vector<std::string> captions = {"Don't Calculate Interleaving", "Time (ms)"};
    for (const VideoSystemRow& system : VideoSystems) captions.emplace_back(system.framesCaption);
    return captions;
}

// The boxes are filled before the option is selected, so a handler that the selection sets off
// reads the saved periods and not the design-time texts.
void Advanced::Form_Load() {
    Itime.Text = NumberText(settings.InterlTime);
    Iframe1.Text = NumberText(settings.InterlFramesPal);
    Iframe2.Text = NumberText(settings.InterlFramesFilm);
    Iframe3.Text = NumberText(settings.InterlFramesNtsc);
    InterlOpt.Select(
        static_cast<int>(SavedInterleaveMode(settings.InterlMode, settings.VideoSystem)));
}

InterleaveMode Advanced::SelectedMode() const {
    const int selected = InterlOpt.Selected();
    return selected < 0 ? InterleaveMode::Off : static_cast<InterleaveMode>(selected);
}

TextBox* Advanced::BoxOf(InterleaveMode mode) {
    switch (mode) {
        case InterleaveMode::Time:
            return &Itime;
        case InterleaveMode::PalFrames:
            return &Iframe1;
        case InterleaveMode::FilmFrames:
            return &Iframe2;
        case InterleaveMode::NtscFrames:
            return &Iframe3;
        case InterleaveMode::Off:
            break;
    }
    return nullptr;
}

// Having no box means Off, which clears the overhead. For Time with 400 ms the result is 23.4375 /
// 400 = 0.05859375 KB per second.
void Advanced::SetOverheadFromBox(InterleaveMode mode) {
    const TextBox* box = BoxOf(mode);
    if (!box) {
        settings.InterlOverhead = 0;
        return;
    }
    const double n = Value(*box, 0);
    if (n != 0) settings.InterlOverhead = CalcInterlOverhead(mode, n);
}

void Advanced::InterlOpt_Click(int) {
    for (TextBox* box : {&Itime, &Iframe1, &Iframe2, &Iframe3}) box->Enabled = false;
    // Must come before SelectedMode, which reports Off when nothing is selected; Off would then be
    // stored as if it had been chosen.
    if (InterlOpt.Selected() < 0) return;
    const InterleaveMode mode = SelectedMode();
    settings.InterlMode = static_cast<std::int16_t>(mode);
    // Keeps the two settings in step, since SavedInterleaveMode lets the video system decide which
    // frames mode opens. Off and Time leave the video system as it is.
    if (const std::optional<int> system = VideoSystemOf(mode))
        settings.VideoSystem = static_cast<std::int16_t>(*system);
    if (TextBox* box = BoxOf(mode)) box->Enabled = true;
    SetOverheadFromBox(mode);
}

// Clamps first and cuts to a whole number last. As both limits are whole, the cut cannot leave the
// range: 39.9 becomes 40, and 399.6 becomes 399.
void Advanced::ValidateTimeBox() {
    if (!IsNumberText(Itime)) Itime.Text = NumberText(LeadingNumber(Itime));
    const auto [least, most] = InterleaveTimeRange;
    if (Value(Itime, 0) < least) Itime.Text = NumberText(least);
    if (Value(Itime, 0) > most) Itime.Text = NumberText(most);
    Itime.Text = NumberText(std::fabs(FloorInt(Value(Itime, 0))));
}

// Here the sign and the fraction go before the clamp, unlike in the time box: -3 becomes 3, while
// 0.5 is cut to 0 and then raised to 1.
void Advanced::ValidateFrameBox(TextBox& box) {
    if (!IsNumberText(box)) box.Text = NumberText(LeadingNumber(box));
    box.Text = NumberText(std::fabs(FloorInt(Value(box, 0))));
    const auto [least, most] = InterleaveFramesRange;
    if (Value(box, 0) < least) box.Text = NumberText(least);
    if (Value(box, 0) > most) box.Text = NumberText(most);
}

// All four boxes are validated, not just the enabled one, because all four periods are stored.
void Advanced::OkButton_Click() {
    ValidateTimeBox();
    for (TextBox* box : {&Iframe1, &Iframe2, &Iframe3}) ValidateFrameBox(*box);
    settings.InterlTime = Value(Itime, InterleaveTimeRange.min);
    settings.InterlFramesPal = Value(Iframe1, InterleaveFramesRange.min);
    settings.InterlFramesFilm = Value(Iframe2, InterleaveFramesRange.min);
    settings.InterlFramesNtsc = Value(Iframe3, InterleaveFramesRange.min);
    // Computed again because the box may have been edited since the option was clicked. It follows
    // the validation, so the period is never 0 here, and precedes the call to the owner, which
    // shows its result anew.
    SetOverheadFromBox(SelectedMode());
    // A window closed while the dialog was open is not brought back; its next Load shows the new
    // setting.
    if (InterleaveOwner* owner = findOwner_ ? findOwner_() : nullptr) owner->InterleaveChanged();
    windows.Unload(*this);
}

}  // namespace brevolt
