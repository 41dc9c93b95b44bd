// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "settings/Settings.h"
#include "settings/SettingsValueSplitter.h"

namespace brevolt {

// The longest a settings file can be: 25 lines of the longest value, each ended by CR LF.
inline constexpr std::size_t MaxSettingsFileSize =
    SettingsLineCount * (SettingsValueSplitter::MaxValueChars + 2);

// What reading the settings file found. Only a file that was Read has fed the splitter.
enum class FileFound { Read, Missing, Unreadable, NotARegularFile, TooLong };

struct FileReading {
    FileFound found;
    int error = 0;  // errno, for Unreadable
};

// Opens the file once, judges what was opened, and feeds it through the splitter, stopping at the
// 26th value: no later one changes what the file is. Nothing is read from what is not a regular
// file (a device or a pipe could stream forever) or from a file longer than a settings file can
// be, so that any file costs no more than a valid one.
FileReading SplitSettingsFile(const std::filesystem::path& file, SettingsValueSplitter& splitter);

// The whole of a file judged as above, when it is a regular file of at most `maxSize` bytes;
// `content` is empty unless the file was Read.
FileReading ReadSmallFile(const std::filesystem::path& file, std::size_t maxSize,
                          std::string& content);

}  // namespace brevolt
