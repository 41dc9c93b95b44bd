#include "calc/interleave/Advanced.h"

#include <cmath>

#include "calc/interleave/Interleave.h"
#include "numtext/Rounding.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

Advanced::Advanced(WindowRegistry& registry, Settings& record, const Separators& regional)
    : Calculator(registry, record, regional, "Advanced", 2892, 3036) {
    look.inTaskbar = false;
    look.dialog = true;
    FramesUnit.look.align = Align::Right;
    Itime.AccessibleName = "Interleave time (ms)";
    Iframe1.AccessibleName = "PAL 25 fps frames";
    Iframe2.AccessibleName = "NTSC 23.976 fps frames";
    Iframe3.AccessibleName = "NTSC 29.97 fps frames";
    On(InterlOpt, Event::Click, &Advanced::InterlOpt_Click);
    On(OkButton, Event::Click, &Advanced::OkButton_Click);
}

void Advanced::Form_Load() {
    const int stored = settings.InterlMode;
    if (settings.InterlMode > 1)
        settings.InterlMode = static_cast<std::int16_t>(settings.VideoSystem + 2);
    Itime.Text = NumberText(settings.InterlTime);
    Iframe1.Text = NumberText(settings.InterlFramesPal);
    Iframe2.Text = NumberText(settings.InterlFramesFilm);
    Iframe3.Text = NumberText(settings.InterlFramesNtsc);
    // A stored mode that names no option (or a video system that names no frame rate) opens on
    // "Don't Calculate Interleaving".
    const bool named = stored >= 0 && stored <= 4 &&
                       (stored <= 1 || (settings.VideoSystem >= 0 && settings.VideoSystem <= 2));
    InterlOpt.Select(named ? settings.InterlMode : 0);
}

TextBox* Advanced::BoxOf(int mode) {
    switch (mode) {
        case 1:
            return &Itime;
        case 2:
            return &Iframe1;
        case 3:
            return &Iframe2;
        case 4:
            return &Iframe3;
        default:
            return nullptr;
    }
}

void Advanced::SetOverheadFromBox(int mode) {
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
    const int mode = InterlOpt.Selected();
    if (mode < 0) return;
    settings.InterlMode = static_cast<std::int16_t>(mode);
    if (mode >= 2) settings.VideoSystem = static_cast<std::int16_t>(mode - 2);
    if (TextBox* box = BoxOf(mode)) box->Enabled = true;
    SetOverheadFromBox(mode);
}

void Advanced::ValidateTimeBox() {
    if (!IsNumberText(Itime)) Itime.Text = NumberText(LeadingNumber(Itime));
    if (Value(Itime, 0) < 40) Itime.Text = "40";
    if (Value(Itime, 0) > 400000) Itime.Text = "400000";
    Itime.Text = NumberText(std::fabs(FloorInt(Value(Itime, 0))));
}

void Advanced::ValidateFrameBox(TextBox& box) {
    if (!IsNumberText(box)) box.Text = NumberText(LeadingNumber(box));
    box.Text = NumberText(std::fabs(FloorInt(Value(box, 0))));
    if (Value(box, 0) < 1) box.Text = "1";
    if (Value(box, 0) > 10000) box.Text = "10000";
}

void Advanced::OkButton_Click() {
    ValidateTimeBox();
    for (TextBox* box : {&Iframe1, &Iframe2, &Iframe3}) ValidateFrameBox(*box);
    settings.InterlTime = Value(Itime, 40);
    settings.InterlFramesPal = Value(Iframe1, 1);
    settings.InterlFramesFilm = Value(Iframe2, 1);
    settings.InterlFramesNtsc = Value(Iframe3, 1);
    SetOverheadFromBox(InterlOpt.Selected());
    // A window closed while the dialog was open is not brought back; its next Load shows the new
    // setting.
    if (InterleaveOwner* owner = findOwner_ ? findOwner_() : nullptr) owner->InterleaveChanged();
    windows.Unload(*this);
}

}  // namespace brevolt
