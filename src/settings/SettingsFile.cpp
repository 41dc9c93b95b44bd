#include "settings/SettingsFile.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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
// the line's type.
void Assign(const SettingsLine& line, std::optional<double> value, Settings& settings,
            std::int16_t& saveOnExit) {
    const auto fallback = static_cast<std::int16_t>(line.defaultValue);
    std::visit(
        Overloaded{
            [&](double Settings::*field) { settings.*field = value.value_or(line.defaultValue); },
            [&](std::int16_t Settings::*field) {
                settings.*field = Int16Value(value).value_or(fallback);
            },
            [&](SaveOnExitBox) { saveOnExit = value ? CheckBoxState(*value) : fallback; },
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
    for (const SettingsLine& line : SettingsLines) Assign(line, std::nullopt, settings, saveOnExit);
}

}  // namespace

void CheckSettingsFile(Settings& settings, std::int16_t& saveOnExit, const fs::path& file) {
    RemoveLeftoverTemporary(file);
    SettingsValueSplitter splitter(0);
    if (SplitSettingsFile(file, splitter) && splitter.Count() == SettingsLineCount) {
        ReadSettingsFile(settings, saveOnExit, file);
    } else {
        // One stray line must not cost every setting: the file is kept beside the defaults.
        AdoptDefaults(settings, saveOnExit);
        ReplaceFile(file, SettingsText(settings, saveOnExit), OldFile::KeptAsBackup);
    }
}

bool InitDat(Settings& settings, std::int16_t& saveOnExit, const fs::path& file) {
    AdoptDefaults(settings, saveOnExit);
    return WriteSettingsFile(settings, saveOnExit, file);
}

void ReadSettingsFile(Settings& settings, std::int16_t& saveOnExit, const fs::path& file) {
    SettingsValueSplitter splitter(SettingsLineCount);
    // A file that cannot be read, or is too long to be a settings file, leaves its values missing,
    // and so at their defaults.
    SplitSettingsFile(file, splitter);
    const auto& values = splitter.Values();
    for (std::size_t i = 0; i < SettingsLineCount; ++i) {
        std::optional<double> value;
        if (i < values.size() && values[i]) value = ParseSettingsValue(*values[i]);
        Assign(SettingsLines[i], value, settings, saveOnExit);
    }
}

bool WriteSettingsFile(const Settings& settings, std::int16_t saveOnExit, const fs::path& file) {
    return ReplaceFile(file, SettingsText(settings, saveOnExit), OldFile::Dropped);
}

}  // namespace brevolt
