// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Windows.h"

#include "app/AboutWin.h"
#include "app/DefaultW.h"
#include "app/MainProg.h"
#include "app/Splash.h"
#include "app/WebUpdate.h"
#include "calc/Calculators.h"

namespace brevolt {

// Gives the registry one factory per window type, so a window is built when its factory is called.
// The lambdas capture by reference, so the registry, records, separators and platform must outlive
// those calls. Only the calculators need the separators, and their registration is passed on to
// RegisterCalculators.
void RegisterWindows(WindowRegistry& windows, Settings& settings, FitSettings& fitSettings,
                     const Separators& separators, Platform& platform) {
    windows.Register<Splash>([&] { return std::make_unique<Splash>(windows, settings, platform); });
    windows.Register<MainProg>(
        [&] { return std::make_unique<MainProg>(windows, settings, platform, &fitSettings); });
    windows.Register<DefaultW>([&] { return std::make_unique<DefaultW>(windows, platform); });
    windows.Register<AboutWin>([&] { return std::make_unique<AboutWin>(windows, platform); });
    windows.Register<WebUpdate>([&] { return std::make_unique<WebUpdate>(windows); });
    RegisterCalculators(windows, settings, fitSettings, separators);
}

}  // namespace brevolt
