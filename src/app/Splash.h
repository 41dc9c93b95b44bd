// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Platform.h"
#include "settings/Settings.h"
#include "ui/Form.h"

namespace brevolt {

// The start-up window: shows for two seconds, or until a key or a click on it, then gives way to
// the main window.
class Splash : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Splash";
    Splash(WindowRegistry& registry, Settings& settings, Platform& platform);

    void Form_Load() override;
    void Form_KeyPress() override;

    Picture SplashImage{*this, "SplashImage", {0, 0, 5400, 2880}, "splash.png"};

  private:
    void SplashImage_Click();

    Settings& settings_;
    Platform& platform_;
};

}  // namespace brevolt
