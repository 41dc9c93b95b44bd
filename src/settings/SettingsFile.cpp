// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "numtext/NumberText.h"
#include "settings/ReplaceFile.h"
#include "settings/SettingsValue.h"
#include "settings/SettingsValueSplitter.h"
#include "settings/SplitSettingsFile.h"

namespace brevolt {

namespace fs = std::filesystem;

namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

std::optional<std::int16_t> Int16Value(std::optional<double> value) {
    if (!value || *value != std::trunc(*value) ||
        *value < std::numeric_limits<std::int16_t>::min() ||
        *value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*value);
}

// The check box has no third state: any value that does not round to 0 checks it.
std::int16_t CheckBoxState(double value) { return std::nearbyint(value) == 0 ? 0 : 1; }

// Stores a value read for the line, or the line's default when there is none or it does not fit
// the line's type. Returns whether the value was stored.
bool Assign(const SettingsLine& line, std::optional<double> value, Settings& settings,
            std::int16_t& saveOnExit) {
    const auto fallback = static_cast<std::int16_t>(line.defaultValue);
    return std::visit(Overloaded{
                          [&](double Settings::*field) {
                              settings.*field = value.value_or(line.defaultValue);
                              return value.has_value();
                          },
                          [&](std::int16_t Settings::*field) {
                              const std::optional<std::int16_t> int16 = Int16Value(value);
                              settings.*field = int16.value_or(fallback);
                              return int16.has_value();
                          },
                          [&](SaveOnExitBox) {
                              saveOnExit = value ? CheckBoxState(*value) : fallback;
                              return value.has_value();
                          },
                      },
                      line.target);
}

std::string SettingsText(const Settings& settings, std::int16_t saveOnExit) {
    std::string text;
    for (const SettingsLine& line : SettingsLines) {
        text += std::visit(
            Overloaded{
                [&](double Settings::*field) { return SettingsRealText(settings.*field); },
                [&](std::int16_t Settings::*field) { return IntegerText(settings.*field); },
                // The file holds the check box as 0 or 1 only, whatever the caller passed.
                [&](SaveOnExitBox) { return IntegerText(saveOnExit != 0 ? 1 : 0); },
            },
            line.target);
        text += "\r\n";
    }
    return text;
}

// Resets every persisted field and the check box to its default.
void AdoptDefaults(Settings& settings, std::int16_t& saveOnExit) {
    settings = DefaultSettings(settings);
    saveOnExit = SaveOnExitDefault;
}

// Reads the values the splitter kept into the record and the check box, and gives those it has
// not kept their defaults. Returns the lines, counted from 1, whose value did not read.
std::vector<std::size_t> ReadSettingsFile(const SettingsValueSplitter& splitter, Settings& settings,
                                          std::int16_t& saveOnExit) {
    const auto& values = splitter.Values();
    std::vector<std::size_t> unreadable;
    for (std::size_t i = 0; i < SettingsLineCount; ++i) {
        std::optional<double> value;
        if (i < values.size() && values[i]) value = ParseSettingsValue(*values[i]);
        if (!Assign(SettingsLines[i], value, settings, saveOnExit)) unreadable.push_back(i + 1);
    }
    return unreadable;
}

}  // namespace

SettingsFile::SettingsFile(fs::path file) : file_(std::move(file)) {}

StartReport SettingsFile::CheckSettingsFile(Settings& settings, std::int16_t& saveOnExit) {
    using Finding = StartReport::Finding;
    RemoveLeftoverTemporary(file_);
    SettingsValueSplitter splitter(SettingsLineCount);
    const FileReading reading = SplitSettingsFile(file_, splitter);
    StartReport report;
    if (reading.found == FileFound::Read && splitter.Count() == SettingsLineCount) {
        report.unreadableLines = ReadSettingsFile(splitter, settings, saveOnExit);
        // A value that did not read is the user's all the same: the file is kept before a save
        // writes its default over it.
        backupOwed_ = !report.unreadableLines.empty();
        if (backupOwed_) report.finding = Finding::ValuesUnreadable;
        return report;
    }
    AdoptDefaults(settings, saveOnExit);
    if (reading.found == FileFound::Unreadable || reading.found == FileFound::NotARegularFile) {
        backupOwed_ = reading.found == FileFound::Unreadable;
        report.finding =
            reading.found == FileFound::Unreadable ? Finding::Unreadable : Finding::NotARegularFile;
        report.readError = reading.error;
        return report;
    }
    // One stray line must not cost every setting: the file is kept beside the defaults.
    const bool nothingToKeep = reading.found == FileFound::Missing ||
                               (reading.found == FileFound::Read && splitter.Count() == 0);
    report.finding = nothingToKeep ? Finding::Created : Finding::Replaced;
    backupOwed_ = true;
    report.save = WriteSettingsFile(settings, saveOnExit);
    return report;
}

SaveResult SettingsFile::InitDat(Settings& settings, std::int16_t& saveOnExit) {
    AdoptDefaults(settings, saveOnExit);
    return WriteSettingsFile(settings, saveOnExit);
}

SaveResult SettingsFile::WriteSettingsFile(const Settings& settings, std::int16_t saveOnExit) {
    return ReplaceSettingsFile(file_, SettingsText(settings, saveOnExit), backupOwed_);
}

}  // namespace brevolt
