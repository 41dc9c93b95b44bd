#include "app/Splash.h"

#include <chrono>

#include "app/MainProg.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

Splash::Splash(WindowRegistry& registry, Settings& settings)
    : Form(registry, "", 5364, 2940), settings_(settings) {
    look.centered = true;
    look.inTaskbar = false;
    look.fixedDialog = true;
    look.background = Rgb{0, 0, 0};
    KeyPreview = true;
    Image1.AccessibleName = "Brevolt";
    On(Image1, Event::Click, &Splash::Image1_Click);
}

void Splash::Form_Load() {
    windows.Show(*this);
    // A monotonic clock, so that a wait across midnight or a clock change still ends in time.
    const auto start = std::chrono::steady_clock::now();
    settings_.SplashSkip = 0;
    do {
        windows.Host().ProcessEvents();
    } while (settings_.SplashSkip == 0 &&
             std::chrono::steady_clock::now() - start < std::chrono::seconds(2));
    windows.Unload(*this);
    windows.Show<MainProg>();
}

void Splash::Form_KeyPress() { settings_.SplashSkip = 1; }

void Splash::Image1_Click() { settings_.SplashSkip = 1; }

}  // namespace brevolt
