// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "settings/SaveResult.h"
#include "settings/Settings.h"

namespace brevolt {

// Opened by its bare name, so the file lives in the current working directory.
inline const std::filesystem::path SettingsFileName = "Brevolt2.ini";

// What the start-up check found and did.
struct StartReport {
    enum class Finding {
        Loaded,            // 25 values, every one read
        Created,           // missing or empty: the defaults were written
        Replaced,          // another count of values: the file was kept and the defaults written
        ValuesUnreadable,  // 25 values, some of which took their defaults
        Unreadable,        // the file could not be read: the defaults, and the file as it is
        NotARegularFile,   // a directory, device or pipe has the name: the defaults
    };
    Finding finding = Finding::Loaded;
    int readError = 0;                         // errno, for Unreadable
    std::vector<std::size_t> unreadableLines;  // counted from 1, for ValuesUnreadable
    SaveResult save;                           // of the defaults, for Created and Replaced
};

// The settings file of one run of the program. None of its operations throws or stops the
// program when the file cannot be read or written: the record in memory stays usable and the
// next save tries again. saveOnExit is the state of the main window's SaveOnExit check box: 0
// unchecked, 1 checked.
//
// A file the user had is never replaced unless it has first been kept as Brevolt2.ini.bak, when
// it did not hold exactly 25 readable values or could not be read: the start-up check keeps it
// then, and when it cannot, every later save tries again first and saves nothing until it has.
class SettingsFile {
  public:
    explicit SettingsFile(std::filesystem::path file = SettingsFileName);

    // The start-up check: removes a temporary file that a killed save left, then loads the file
    // when it holds exactly 25 values; otherwise (missing, empty, any other count) adopts the
    // defaults and writes them, keeping the old file. A file that cannot be read is not "any
    // other count": its values are unknown, so the defaults are used and nothing is written.
    StartReport CheckSettingsFile(Settings& settings, std::int16_t& saveOnExit);

    // Sets every persisted field and the check box to its default, then writes the default file.
    SaveResult InitDat(Settings& settings, std::int16_t& saveOnExit);

    // Writes the record and the check box as 25 lines, replacing the file as ReplaceFile does:
    // whole or not at all, on the disk, never a read-only file, never through a symbolic link. A
    // save that fails is tried once more before it says why.
    SaveResult WriteSettingsFile(const Settings& settings, std::int16_t saveOnExit);

    const std::filesystem::path& Path() const { return file_; }

  private:
    std::filesystem::path file_;
    bool backupOwed_ = false;
};

}  // namespace brevolt
