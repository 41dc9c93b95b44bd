// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "app/QtPlatform.h"
#include "app/QtTranslations.h"
#include "numtext/Separators.h"
#include "settings/FitSettings.h"
#include "settings/Settings.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt {

// Everything one run of the program is made of: the settings record, the regional separators,
// the desktop services and the windows. Needs the QApplication.
class Program {
  public:
    Program();
    WindowRegistry& Windows() { return windows_; }
    QtWindowHost& Host() { return host_; }
    // Shows the Fit to Size window and reads the media file into it, as Ctrl+O there does.
    void OpenInFitToSize(const std::filesystem::path& file);

  private:
    QtTranslations qtTexts_;
    Separators separators_;
    Settings settings_;
    FitSettings fitSettings_;
    QtPlatform platform_;
    QtWindowHost host_{separators_};
    WindowRegistry windows_{host_};
};

}  // namespace brevolt
