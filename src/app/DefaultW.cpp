#include "app/DefaultW.h"

#include "app/MainProg.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

DefaultW::DefaultW(WindowRegistry& registry, Platform& platform)
    : Form(registry, "Load Default Settings", 3036, 1008), platform_(platform) {
    look.dialog = true;
    Label1.look.align = Align::Center;
    On(Command1, Event::Click, &DefaultW::Command1_Click);
    On(Command2, Event::Click, &DefaultW::Command2_Click);
}

void DefaultW::Form_Load() { platform_.Beep(); }

void DefaultW::Command1_Click() {
    if (MainProg* main = windows.Find<MainProg>()) main->InitDat();
    windows.Unload(*this);
}

void DefaultW::Command2_Click() { windows.Unload(*this); }

}  // namespace brevolt
