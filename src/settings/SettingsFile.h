#pragma once

#include <cstdint>
#include <filesystem>

#include "settings/Settings.h"

namespace brevolt {

// Opened by its bare name, so the file lives in the current working directory.
inline const std::filesystem::path SettingsFileName = "Brevolt2.ini";

// None of these throws or stops the program when the file cannot be read or written: the record
// in memory stays usable and the next save tries again. saveOnExit is the state of the main
// window's SaveOnExit check box: 0 unchecked, 1 checked.

// The start-up check: removes a temporary file that a killed save left, then loads the file when
// it holds exactly 25 values; otherwise (missing, empty, unreadable, any other count) adopts the
// defaults and writes them, keeping the old file as Brevolt2.ini.bak.
void CheckSettingsFile(Settings& settings, std::int16_t& saveOnExit,
                       const std::filesystem::path& file = SettingsFileName);

// Sets every persisted field and the check box to its default, then writes the default file.
// Returns whether the file was written.
bool InitDat(Settings& settings, std::int16_t& saveOnExit,
             const std::filesystem::path& file = SettingsFileName);

// Reads the 25 values into the record and the check box. A value that is missing or is not a
// valid value of its line's type takes the line's default.
void ReadSettingsFile(Settings& settings, std::int16_t& saveOnExit,
                      const std::filesystem::path& file = SettingsFileName);

// Writes the record and the check box as 25 lines, replacing the file as ReplaceFile does: whole
// or not at all, never a read-only file, never through a symbolic link. Returns whether the file
// was written.
bool WriteSettingsFile(const Settings& settings, std::int16_t saveOnExit,
                       const std::filesystem::path& file = SettingsFileName);

}  // namespace brevolt
