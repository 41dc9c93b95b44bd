// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the settings file: the start-up check never crashes, leaves no
// field that is not finite and the check box checked or unchecked, and the check leaves a file
// that the next start loads as it is.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <variant>

#include "settings/Settings.h"
#include "settings/SettingsFile.h"

namespace {

using namespace brevolt;
namespace fs = std::filesystem;

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// One directory for the whole run: creating one for each input would cost more than the input.
struct FuzzDirectory {
    fs::path directory =
        fs::temp_directory_path() / ("brevolt-settings-fuzz-" + std::to_string(::getpid()));
    fs::path file = directory / SettingsFileName;

    FuzzDirectory() { fs::create_directories(directory); }
    ~FuzzDirectory() {
        std::error_code error;
        fs::remove_all(directory, error);
    }
};

void RequireSane(const Settings& settings, std::int16_t saveOnExit) {
    // An int16 field holds its type's range by construction; the undefined-behaviour sanitizer
    // catches a conversion into it that does not fit.
    for (const SettingsLine& line : SettingsLines) {
        if (const auto* real = std::get_if<double Settings::*>(&line.target)) {
            Require(std::isfinite(settings.**real));
        }
    }
    Require(saveOnExit == 0 || saveOnExit == 1);
    Require(settings.AdvancedOwner == 0 && settings.SplashSkip == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzDirectory run;
    {
        std::ofstream out(run.file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    Settings checked;
    std::int16_t checkedBox = 0;
    SettingsFile(run.file).CheckSettingsFile(checked, checkedBox);
    RequireSane(checked, checkedBox);

    Settings again;
    std::int16_t againBox = 0;
    SettingsFile(run.file).CheckSettingsFile(again, againBox);
    Require(again == checked && againBox == checkedBox);
    return 0;
}
