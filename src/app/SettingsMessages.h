// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "settings/FitSettings.h"
#include "settings/SaveResult.h"
#include "settings/SettingsFile.h"

namespace brevolt {

// The title of the message window that says a save failed, read in the user's language when it is
// made a text.
struct SaveFailedTitleText {
    explicit operator std::string() const;
};
inline constexpr SaveFailedTitleText SaveFailedTitle{};

// Names the file and says why it was not saved, in one sentence.
std::string SaveFailureText(const std::filesystem::path& file, const SaveResult& result);

// What the user should know of the start-up check, in one line for standard error; nothing when
// the file was loaded or written as usual.
std::optional<std::string> StartReportText(const std::filesystem::path& file,
                                           const StartReport& report);

// The same for the Fit to Size window's file.
std::optional<std::string> FitReportText(const std::filesystem::path& file,
                                         const FitSettingsReport& report);

}  // namespace brevolt
