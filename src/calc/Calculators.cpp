// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Calculators.h"

#include "calc/audio/AudioCalc.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/fit/FitCalc.h"
#include "calc/hdspace/HDCalc.h"
#include "calc/interleave/Advanced.h"
#include "calc/quick/QuickC.h"
#include "calc/video/BitrateCalc.h"

namespace brevolt {

// Fills the window registry with one factory per calculator window. Registering stores only a
// lambda; a window is built when its factory is called. The lambdas capture by reference, so the
// registry, the settings and the separators must outlive the last factory call. The longer
// overload runs the shorter one and adds the single window that needs a second settings record.
void RegisterCalculators(WindowRegistry& windows, Settings& settings,
                         const Separators& separators) {
    windows.Register<BitrateCalc>(
        [&] { return std::make_unique<BitrateCalc>(windows, settings, separators); });
    windows.Register<HDCalc>(
        [&] { return std::make_unique<HDCalc>(windows, settings, separators); });
    windows.Register<AudioCalc>(
        [&] { return std::make_unique<AudioCalc>(windows, settings, separators); });
    windows.Register<AVISplit>(
        [&] { return std::make_unique<AVISplit>(windows, settings, separators); });
    windows.Register<Advanced>(
        [&] { return std::make_unique<Advanced>(windows, settings, separators); });
    windows.Register<QuickC>(
        [&] { return std::make_unique<QuickC>(windows, settings, separators); });
}

void RegisterCalculators(WindowRegistry& windows, Settings& settings, FitSettings& fitSettings,
                         const Separators& separators) {
    // Passing three arguments selects the other overload, so this is not a recursion.
    RegisterCalculators(windows, settings, separators);
    // fitSettings is captured by reference too and must live as long as the others.
    windows.Register<FitCalc>(
        [&] { return std::make_unique<FitCalc>(windows, settings, fitSettings, separators); });
}

}  // namespace brevolt
