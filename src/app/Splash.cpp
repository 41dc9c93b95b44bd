// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Splash.h"

#include <algorithm>
#include <chrono>

#include "app/MainProg.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

Splash::Splash(WindowRegistry& registry, Settings& settings, Platform& platform)
    : Form(registry, Context, "", 5364, 2940), settings_(settings), platform_(platform) {
    look.centered = true;
    look.inTaskbar = false;
    look.fixedDialog = true;
    look.background = Rgb{0, 0, 0};
    KeyPreview = true;
    SplashImage.AccessibleName = "Brevolt";
    On(SplashImage, Event::Click, &Splash::SplashImage_Click);
}

void Splash::Form_Load() {
    windows.Show(*this);
    const auto end = platform_.Now() + std::chrono::seconds(2);
    settings_.SplashSkip = 0;
    do {
        // Sleeps until the user acts, the window needs painting or the time is up; rounded up,
        // so that the last round does not wake a moment early and ask again.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - platform_.Now());
        windows.Host().ProcessEvents(std::max(left, std::chrono::milliseconds(0)));
    } while (settings_.SplashSkip == 0 && platform_.Now() < end);
    windows.Unload(*this);
    windows.Show<MainProg>();
}

void Splash::Form_KeyPress() { settings_.SplashSkip = 1; }

void Splash::SplashImage_Click() { settings_.SplashSkip = 1; }

}  // namespace brevolt
