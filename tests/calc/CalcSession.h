// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeHost.h"
#include "User.h"
#include "calc/Calculators.h"
#include "calc/audio/AudioCalc.h"
#include "calc/hdspace/HDCalc.h"
#include "calc/interleave/Advanced.h"
#include "calc/video/BitrateCalc.h"
#include "settings/Settings.h"
#include "ui/WindowRegistry.h"

namespace brevolt::test {

// The calculator windows on the default settings, without a toolkit.
struct CalcSession {
    // Registers in the body, once windows, settings and separators exist; all three are handed
    // over.
    explicit CalcSession(Separators regional = {}) : separators(std::move(regional)) {
        RegisterCalculators(windows, settings, separators);
    }
    template <class T>
    T& Open() {
        // Find gives the form just shown; the reference holds until that window is unloaded.
        windows.Show<T>();
        return *windows.Find<T>();
    }

    // Order matters: windows is built on host, and user on windows.
    FakeHost host;
    WindowRegistry windows{host};
    Settings settings = DefaultSettings();
    Separators separators;
    User user{windows};
};

}  // namespace brevolt::test
