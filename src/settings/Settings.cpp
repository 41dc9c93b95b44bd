// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

namespace brevolt {

// Ties each line of the settings file to a field and its default, so that loading, saving and
// resetting all walk one order. Lines are matched by position alone: moving a row makes existing
// files load into the wrong fields. A row short of SettingsLineCount would still compile, leaving
// a null member pointer.
const std::array<SettingsLine, SettingsLineCount> SettingsLines{{
    {&Settings::InterlOverhead, 0},
    {&Settings::InterlMode, 0},
    {&Settings::InterlTime, 400},
    {&Settings::InterlFramesPal, 1},
    {&Settings::InterlFramesFilm, 1},
    {&Settings::InterlFramesNtsc, 1},
    {&Settings::MovieLength, 100},
    {&Settings::VideoSystem, 0},
    {SaveOnExitBox{}, SaveOnExitDefault},
    {&Settings::AudioBitrate, 128},
    {&Settings::CDCount, 1},
    {&Settings::CDCapacity, 650},
    {&Settings::ExtraSpace, 0},
    {&Settings::HDVideoMode, 0},
    {&Settings::HDVideoBitrate, 910},
    {&Settings::HDAudioMode, 0},
    {&Settings::HDOtherAudio, 224},
    {&Settings::VideoOnlySize, 550},
    {&Settings::TargetSize, 650},
    {&Settings::SplitSegments, 0},
    {&Settings::SplitAVISize, 1300},
    {&Settings::SplitSize1, 650},
    {&Settings::SplitSize2, 650},
    {&Settings::KeyframeInterval, 10},
    {&Settings::QuickSizeMB, 1024},
}};

Settings DefaultSettings(const Settings& kept) {
    // The copy carries AdvancedOwner and SplashSkip through, as no row points at them.
    Settings settings = kept;
    for (const SettingsLine& line : SettingsLines) {
        // The SaveOnExitBox row matches neither branch; AdoptDefaults sets the check box itself.
        if (const auto* real = std::get_if<double Settings::*>(&line.target))
            settings.*(*real) = line.defaultValue;
        else if (const auto* int16 = std::get_if<std::int16_t Settings::*>(&line.target))
            settings.*(*int16) = static_cast<std::int16_t>(line.defaultValue);
    }
    return settings;
}

}  // namespace brevolt
