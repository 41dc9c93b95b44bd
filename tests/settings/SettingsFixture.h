// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <locale>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "settings/Settings.h"
#include "settings/SettingsFile.h"

namespace brevolt {

// Readable failure messages for record comparisons.
inline void PrintTo(const Settings& settings, std::ostream* out) {
    // Seventeen significant digits tell any two different doubles apart, so a failed comparison
    // does not print two equal-looking values.
    out->precision(17);
    for (std::size_t i = 0; i < SettingsLines.size(); ++i) {
        // The table stores pointers to members in a variant, and get_if returns a pointer to the
        // one it holds. Hence the two stars: one reaches the stored member pointer, the other
        // applies it to the record. A line whose target is of neither type prints nothing but
        // still counts, so the printed numbers match the lines of the file.
        if (const auto* real = std::get_if<double Settings::*>(&SettingsLines[i].target)) {
            *out << " line " << i + 1 << "=" << settings.**real;
        } else if (const auto* int16 =
                       std::get_if<std::int16_t Settings::*>(&SettingsLines[i].target)) {
            *out << " line " << i + 1 << "=" << settings.**int16;
        }
    }
    *out << " AdvancedOwner=" << settings.AdvancedOwner << " SplashSkip=" << settings.SplashSkip;
}

namespace test {

namespace fs = std::filesystem;

inline const std::string DefaultFile =
    "0\r\n0\r\n400\r\n1\r\n1\r\n1\r\n100\r\n0\r\n1\r\n128\r\n1\r\n650\r\n0\r\n0\r\n910\r\n0\r\n"
    "224\r\n550\r\n650\r\n0\r\n1300\r\n650\r\n650\r\n10\r\n1024\r\n";

// The record the defaults give; fields that are not persisted keep what they held.
inline Settings Defaults(const Settings& before = {}) {
    // The last two fields have no line in the file, so they come from the argument:
    // Defaults(OwnRecord()) gives AdvancedOwner 2 and SplashSkip 1, while Defaults() alone takes
    // them from an empty record.
    return {
        .InterlOverhead = 0,
        .InterlMode = 0,
        .InterlTime = 400,
        .InterlFramesPal = 1,
        .InterlFramesFilm = 1,
        .InterlFramesNtsc = 1,
        .MovieLength = 100,
        .VideoSystem = 0,
        .AudioBitrate = 128,
        .CDCount = 1,
        .CDCapacity = 650,
        .ExtraSpace = 0,
        .HDVideoMode = 0,
        .HDVideoBitrate = 910,
        .HDAudioMode = 0,
        .HDOtherAudio = 224,
        .VideoOnlySize = 550,
        .TargetSize = 650,
        .SplitSegments = 0,
        .SplitAVISize = 1300,
        .SplitSize1 = 650,
        .SplitSize2 = 650,
        .KeyframeInterval = 10,
        .QuickSizeMB = 1024,
        .AdvancedOwner = before.AdvancedOwner,
        .SplashSkip = before.SplashSkip,
    };
}

// Twenty-five values unlike the defaults and unlike each other, the first in a form that a
// rewrite would change, and the record they load into (line 9 unchecks SaveOnExit).
inline const std::vector<std::string> OwnValues = {
    "12.50", "3",    "250", "2",   "4",   "5",   "98.5", "2",    "0",   "192", "7", "700", "50",
    "1",     "1200", "1",   "256", "600", "680", "3",    "1400", "720", "640", "6", "2048"};

inline Settings OwnRecord() {
    return {
        .InterlOverhead = 12.5,
        .InterlMode = 3,
        .InterlTime = 250,
        .InterlFramesPal = 2,
        .InterlFramesFilm = 4,
        .InterlFramesNtsc = 5,
        .MovieLength = 98.5,
        .VideoSystem = 2,
        .AudioBitrate = 192,
        .CDCount = 7,
        .CDCapacity = 700,
        .ExtraSpace = 50,
        .HDVideoMode = 1,
        .HDVideoBitrate = 1200,
        .HDAudioMode = 1,
        .HDOtherAudio = 256,
        .VideoOnlySize = 600,
        .TargetSize = 680,
        .SplitSegments = 3,
        .SplitAVISize = 1400,
        .SplitSize1 = 720,
        .SplitSize2 = 640,
        .KeyframeInterval = 6,
        .QuickSizeMB = 2048,
        .AdvancedOwner = 2,
        .SplashSkip = 1,
    };
}

inline std::string Lines(const std::vector<std::string>& values,
                         const std::string& lineEnd = "\r\n") {
    // The line end follows the last value too, and an empty list gives an empty text.
    std::string text;
    for (const std::string& value : values) text += value + lineEnd;
    return text;
}

// The own values with the value of one line (counted from 1) replaced.
inline std::vector<std::string> OwnValuesWith(std::size_t line, const std::string& value) {
    std::vector<std::string> values = OwnValues;
    values.at(line - 1) = value;
    return values;
}

inline std::string ReadBytes(const fs::path& file) {
    // Binary mode keeps CR, LF and NUL bytes as they are on disk. A file that cannot be opened
    // reads as an empty string, just like an empty file.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The stream is closed on return, so the bytes are out before the caller changes permissions
    // or starts the program on the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::vector<std::string> Entries(const fs::path& directory) {
    std::vector<std::string> entries;
    // Lists bare names, directories included, without descending. The order is unspecified, so
    // sort before comparing more than one entry.
    for (const auto& entry : fs::directory_iterator(directory)) {
        entries.push_back(entry.path().filename().string());
    }
    return entries;
}

// What Entries() gives when neither a backup nor a temporary file lies beside the settings file.
inline const std::vector<std::string> OnlyTheFile = {"Brevolt2.ini"};
inline const fs::path BackupName = "Brevolt2.ini.bak";

// Names a parameterised test after its row's plain-words name.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        // GoogleTest accepts only letters, digits and underscores here, and the names within a
        // suite must be unique. "24 lines on a full disk" becomes "24_lines_on_a_full_disk", so
        // two rows must differ in more than punctuation.
        std::string name = row.param.name;
        for (char& c : name) {
            // Without the cast, a char with a negative value would be undefined behaviour in
            // isalnum.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    }
};

// Each test runs in a fresh directory of its own, which is the current working directory, so the
// file is found by its bare name as the program finds it.
class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the counter
        // separates the tests within one process.
        directory_ =
            fs::temp_directory_path() / ("brevolt-settings-test-" + std::to_string(::getpid()) +
                                         "-" + std::to_string(++created_));
        // An earlier process with the same id may have left its directory behind.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        previous_ = fs::current_path();
        fs::current_path(directory_);
    }

    void TearDown() override {
        fs::current_path(previous_);
        std::error_code error;
        // A test may leave entries without owner permissions, which would stop remove_all. Each
        // entry gets them back before the iteration steps into it.
        for (const auto& entry : fs::recursive_directory_iterator(directory_, error)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
        fs::remove_all(directory_, error);
    }

    // A start of the program, whose saves follow on the same file.
    StartReport Start(const fs::path& file = SettingsFileName) {
        // A new object carries nothing over from the previous start, while settings_ and
        // saveOnExit_ keep their values, as the input of the next check.
        run_ = SettingsFile(file);
        return run_.CheckSettingsFile(settings_, saveOnExit_);
    }
    SaveResult Save(const Settings& settings, std::int16_t saveOnExit) {
        return run_.WriteSettingsFile(settings, saveOnExit);
    }
    SaveResult LoadDefaults() { return run_.InitDat(settings_, saveOnExit_); }

    // Starting from values unlike the defaults shows which fields a start has set and which it has
    // left alone.
    Settings settings_ = OwnRecord();
    std::int16_t saveOnExit_ = 0;
    SettingsFile run_;

  private:
    static inline int created_ = 0;
    fs::path directory_;
    fs::path previous_;
};

inline std::vector<std::string> FileLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(ReadBytes(file));
    for (std::string line; std::getline(in, line);) {
        // getline splits at LF, so the CR is still at the end of the line. A missing one is
        // reported with its line number, and reading goes on.
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "line " << lines.size() + 1;
        if (!line.empty()) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace test
}  // namespace brevolt
