#pragma once

#include <variant>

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

// The record as the settings file's defaults leave it.
inline Settings DefaultSettings() {
    Settings settings;
    std::int16_t saveOnExit = 0;
    for (const SettingsLine& line : SettingsLines) {
        std::visit(
            [&](auto target) {
                using Target = decltype(target);
                if constexpr (std::is_same_v<Target, double Settings::*>)
                    settings.*target = line.defaultValue;
                else if constexpr (std::is_same_v<Target, std::int16_t Settings::*>)
                    settings.*target = static_cast<std::int16_t>(line.defaultValue);
                else
                    saveOnExit = static_cast<std::int16_t>(line.defaultValue);
            },
            line.target);
    }
    return settings;
}

// The calculator windows on the default settings, without a toolkit.
struct CalcSession {
    explicit CalcSession(Separators regional = {}) : separators(std::move(regional)) {
        RegisterCalculators(windows, settings, separators);
    }
    template <class T>
    T& Open() {
        windows.Show<T>();
        return *windows.Find<T>();
    }

    FakeHost host;
    WindowRegistry windows{host};
    Settings settings = DefaultSettings();
    Separators separators;
    User user{windows};
};

}  // namespace brevolt::test
