// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>

namespace brevolt {

// The values the user last used, shared by every window. Every field starts at 0 until the
// start-up check loads the settings file or adopts the defaults.
struct Settings {
    double InterlOverhead = 0;
    std::int16_t InterlMode = 0;
    double InterlTime = 0;
    double InterlFramesPal = 0;
    double InterlFramesFilm = 0;
    double InterlFramesNtsc = 0;
    double MovieLength = 0;
    std::int16_t VideoSystem = 0;
    double AudioBitrate = 0;
    std::int16_t CDCount = 0;
    double CDCapacity = 0;
    double ExtraSpace = 0;
    double HDVideoMode = 0;
    double HDVideoBitrate = 0;
    std::int16_t HDAudioMode = 0;
    double HDOtherAudio = 0;
    double VideoOnlySize = 0;
    double TargetSize = 0;
    double SplitSegments = 0;
    double SplitAVISize = 0;
    double SplitSize1 = 0;
    double SplitSize2 = 0;
    std::int16_t KeyframeInterval = 0;
    double QuickSizeMB = 0;

    // Not persisted.
    std::int16_t AdvancedOwner = 0;
    std::int16_t SplashSkip = 0;

    // Compares every field, persisted or not.
    friend bool operator==(const Settings&, const Settings&) = default;
};

// Line 9 of the settings file: the main window's SaveOnExit check box, which is not a field.
struct SaveOnExitBox {};

// The check box as a new settings file holds it: checked.
inline constexpr std::int16_t SaveOnExitDefault = 1;

// One line of the settings file: where its value lives and the value it takes by default.
struct SettingsLine {
    std::variant<double Settings::*, std::int16_t Settings::*, SaveOnExitBox> target;
    double defaultValue;
};

inline constexpr std::size_t SettingsLineCount = 25;

// The lines of the settings file, in file order.
extern const std::array<SettingsLine, SettingsLineCount> SettingsLines;

// The record as a new settings file holds it: every persisted field at its line's default, and
// the fields that are not persisted as `kept` holds them.
Settings DefaultSettings(const Settings& kept = {});

}  // namespace brevolt
