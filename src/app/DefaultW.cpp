// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DefaultW.h"

#include "app/MainProg.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

DefaultW::DefaultW(WindowRegistry& registry, Platform& platform)
    : Form(registry, Context, "Load Default Settings", 3036, 1008), platform_(platform) {
    look.dialog = true;
    QuestionNote.look.align = Align::Center;
    On(YesButton, Event::Click, &DefaultW::YesButton_Click);
    On(NoButton, Event::Click, &DefaultW::NoButton_Click);
}

void DefaultW::Form_Load() { platform_.Beep(); }

void DefaultW::YesButton_Click() {
    // When no main window is found, nothing is reset and the dialog still closes.
    if (MainProg* main = windows.Find<MainProg>()) main->InitDat();
    windows.Unload(*this);
}

void DefaultW::NoButton_Click() { windows.Unload(*this); }

}  // namespace brevolt
