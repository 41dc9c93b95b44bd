// SPDX-License-Identifier: GPL-3.0-or-later
// One start-up check, one save, or a start followed by a save, of the settings file named by the
// argument (of the Fit to Size window's file with "fit-start-save"), so that a test can watch its
// system calls from outside.
#include <cstdint>
#include <string_view>

#include "settings/FitSettings.h"
#include "settings/SettingsFile.h"

int main(int argc, char* argv[]) {
    if (argc != 3) return 2;
    const std::string_view operation = argv[1];
    if (operation == "fit-start-save") {
        brevolt::FitSettingsFile file(argv[2]);
        brevolt::FitSettings settings;
        file.Load(settings);
        return file.Save(settings) ? 0 : 1;
    }
    brevolt::Settings settings;
    std::int16_t saveOnExit = 1;
    brevolt::SettingsFile file(argv[2]);
    if (operation == "start" || operation == "start-save")
        file.CheckSettingsFile(settings, saveOnExit);
    if (operation == "start") return 0;
    return file.WriteSettingsFile(settings, saveOnExit) ? 0 : 1;
}
