#pragma once

#include <cstddef>
#include <filesystem>

#include "settings/Settings.h"
#include "settings/SettingsValueSplitter.h"

namespace brevolt {

// The longest a settings file can be: 25 lines of the longest value, each ended by CR LF.
inline constexpr std::size_t MaxSettingsFileSize =
    SettingsLineCount * (SettingsValueSplitter::MaxValueChars + 2);

// Feeds the file through the splitter, and stops at the 26th value: no later one changes what the
// file is. False, with nothing read, when it is not a regular file (a device or a pipe could
// stream forever) or is longer than a settings file can be, so that any file costs no more than a
// valid one; false as well when it cannot be read.
bool SplitSettingsFile(const std::filesystem::path& file, SettingsValueSplitter& splitter);

}  // namespace brevolt
