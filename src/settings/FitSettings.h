// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SaveResult.h"

namespace brevolt {

// The Fit to Size window keeps its fields in a file of its own beside Brevolt2.ini, whose 25 lines
// stay as they are: opened by its bare name, so it lives in the current working directory too.
inline const std::filesystem::path FitSettingsFileName = "Brevolt-fit.ini";

// The audio rows the window offers.
inline constexpr int FitAudioRows = 4;

struct FitAudioSetting {
    std::string codec = "aac";  // an audio codec's word, or "copy"
    double kbps = 128;

    friend bool operator==(const FitAudioSetting&, const FitAudioSetting&) = default;
};

// What the window shows when it opens. Words are the command's (`dvd5`, `mkv`, `h264`), so that the
// file reads the same in every language; a word the window does not know is its default there.
struct FitSettings {
    std::string target = "dvd5";  // a target preset's word, or "custom" for the typed size
    double size = 4.7;            // the typed size, in `unit`
    std::string unit = "GB";
    int parts = 1;
    double seconds = 6000;
    std::string container = "mkv";
    int audioRows = 1;  // rows shown, 0 to FitAudioRows
    std::array<FitAudioSetting, FitAudioRows> audio{};
    double subtitleBytes = 0;
    double attachmentBytes = 0;
    double margin = 2;  // percent
    std::string codec = "h264";
    int width = 1920;
    int height = 1080;
    double fps = 25;

    friend bool operator==(const FitSettings&, const FitSettings&) = default;
};

// What reading the file found.
struct FitSettingsReport {
    enum class Finding {
        Loaded,           // every line read
        Missing,          // no file yet: the defaults
        LinesUnreadable,  // some lines took their defaults, or were not ours
        Unreadable,       // the file could not be read: the defaults, and the file as it is
        NotARegularFile,  // a directory, device or pipe has the name: the defaults
        LinkToNotAFile,   // a symbolic link to one: the defaults, and a save replaces the link
        TooLong,          // far longer than the record's lines: the defaults, and the file as it is
    };
    Finding finding = Finding::Loaded;
    int readError = 0;                 // errno, for Unreadable
    std::vector<std::size_t> lines{};  // counted from 1, for LinesUnreadable
};

// Reads `key=value` lines: each known key takes its value, a value that does not read (or a line
// that is no key of ours) leaves that key at its default, and nothing else is touched.
FitSettingsReport ReadFitSettings(std::string_view text, FitSettings& settings);
// The lines ReadFitSettings reads back into the same record.
std::string FitSettingsText(const FitSettings& settings);

// The file of one run of the program. As with Brevolt2.ini, nothing here throws, and a file the
// user had is kept as Brevolt-fit.ini.bak before a save writes over what did not read.
class FitSettingsFile {
  public:
    explicit FitSettingsFile(std::filesystem::path file = FitSettingsFileName);

    // Removes a temporary file a killed save left, then reads the file over the defaults.
    FitSettingsReport Load(FitSettings& settings);
    // Replaces the file whole, as ReplaceFile does, trying once more before it says why not.
    SaveResult Save(const FitSettings& settings);

    const std::filesystem::path& Path() const { return file_; }

  private:
    std::filesystem::path file_;
    bool backupOwed_ = false;
};

}  // namespace brevolt
