// SPDX-License-Identifier: GPL-3.0-or-later
// One start-up check or one save of the settings file named by the argument, so that a test can
// watch its system calls from outside.
#include <cstdint>
#include <string_view>

#include "settings/SettingsFile.h"

int main(int argc, char* argv[]) {
    if (argc != 3) return 2;
    brevolt::Settings settings;
    std::int16_t saveOnExit = 1;
    brevolt::SettingsFile file(argv[2]);
    if (std::string_view(argv[1]) == "start") {
        file.CheckSettingsFile(settings, saveOnExit);
        return 0;
    }
    return file.WriteSettingsFile(settings, saveOnExit) ? 0 : 1;
}
