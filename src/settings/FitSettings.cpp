// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FitSettings.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "numtext/NumberText.h"
#include "settings/ReplaceFile.h"
#include "settings/SettingsValue.h"
#include "settings/SplitSettingsFile.h"

namespace brevolt {

namespace fs = std::filesystem;

namespace {

// Far more than the lines of the record take; a longer file is none of ours.
constexpr std::size_t MaxFitSettingsFileSize = 64 * 1024;

// One line of the file: its key, how its value is read into the record (false when it does not
// read, leaving the record as it was) and how it is written: within the range it is read in, so
// that whatever the record holds reads back.
struct FitKey {
    std::string name;
    std::function<bool(FitSettings&, std::string_view)> read;
    std::function<std::string(const FitSettings&)> write;
};

// Both bounds are included. The isfinite test is needed for NaN, which compares false with both
// bounds and would otherwise pass.
std::optional<double> RealIn(std::string_view text, double low, double high) {
    const std::optional<double> value = ParseSettingsValue(text);
    if (!value || !std::isfinite(*value) || *value < low || *value > high) return std::nullopt;
    return value;
}

// Accepts 1 to 32 ASCII letters, digits, '-', '_' and '.': h264 passes, while a space or '=' does
// not. Whether the word means something is not checked here.
bool IsWord(std::string_view text) {
    if (text.empty() || text.size() > 32) return false;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '_' && c != '.') return false;
    }
    return true;
}

template <class Field>
FitKey Real(std::string name, Field field, double low, double high) {
    return {std::move(name),
            [=](FitSettings& settings, std::string_view text) {
                const auto value = RealIn(text, low, high);
                if (value) field(settings) = *value;
                return value.has_value();
            },
            [=](const FitSettings& settings) {
                FitSettings defaults;
                const double value = field(settings);
                return SettingsRealText(std::isfinite(value) ? std::clamp(value, low, high)
                                                             : field(defaults));
            }};
}

FitKey Whole(std::string name, int FitSettings::*field, int low, int high) {
    return {std::move(name),
            [=](FitSettings& settings, std::string_view text) {
                const auto value = RealIn(text, low, high);
                if (!value || *value != std::trunc(*value)) return false;
                settings.*field = static_cast<int>(*value);
                return true;
            },
            [=](const FitSettings& settings) {
                return IntegerText(std::clamp(settings.*field, low, high));
            }};
}

template <class Field>
FitKey Word(std::string name, Field field) {
    return {std::move(name),
            [=](FitSettings& settings, std::string_view text) {
                if (!IsWord(text)) return false;
                field(settings) = std::string(text);
                return true;
            },
            [=](const FitSettings& settings) {
                FitSettings defaults;
                const std::string& word = field(settings);
                return IsWord(word) ? word : field(defaults);
            }};
}

// A field of the record, reached in a record that may be read only.
template <class T>
auto Member(T FitSettings::*field) {
    // The parameter takes on the record's constness, and the auto& return keeps the result a
    // reference; a plain auto would return a copy, and an assignment to it would not reach the
    // record.
    return [field](auto& settings) -> auto& { return settings.*field; };
}

// Every key, in the order the file holds them.
const std::vector<FitKey>& FitKeys() {
    // Built once, on the first call, and shared by reading and writing, so a key added here is
    // both saved and loaded.
    static const std::vector<FitKey> keys = [] {
        // Only what no field can hold is refused: the window keeps its own limits, and a value
        // it saved always reads back.
        constexpr double Huge = std::numeric_limits<double>::max();
        constexpr int Many = std::numeric_limits<int>::max();
        std::vector<FitKey> list = {
            Word("target", Member(&FitSettings::target)),
            Real("size", Member(&FitSettings::size), 0, Huge),
            Word("unit", Member(&FitSettings::unit)),
            Whole("parts", &FitSettings::parts, 1, Many),
            Real("seconds", Member(&FitSettings::seconds), 0, Huge),
            Word("container", Member(&FitSettings::container)),
            Whole("audio-rows", &FitSettings::audioRows, 0, FitAudioRows),
        };
        // Each of the FitAudioRows rows gets its keys, audio1 to audio4, whatever audioRows says,
        // so rows not shown keep their values too. The lambdas outlive the loop, so they capture
        // row by value.
        for (std::size_t row = 0; row < FitAudioRows; ++row) {
            const std::string name = "audio" + std::to_string(row + 1);
            list.push_back(Word(
                name + "-codec", [row](auto& settings) -> auto& {
                    return settings.audio[row].codec;
                }));
            list.push_back(Real(
                name + "-kbps", [row](auto& settings) -> auto& { return settings.audio[row].kbps; },
                0, Huge));
        }
        // An initializer list's elements are const, so each is copied into key before the copy is
        // moved on.
        for (FitKey key : {
                 Real("subtitle-bytes", Member(&FitSettings::subtitleBytes), 0, Huge),
                 Real("attachment-bytes", Member(&FitSettings::attachmentBytes), 0, Huge),
                 Real("margin", Member(&FitSettings::margin), 0, 100),
                 Word("codec", Member(&FitSettings::codec)),
                 Whole("width", &FitSettings::width, 0, Many),
                 Whole("height", &FitSettings::height, 0, Many),
                 Real("fps", Member(&FitSettings::fps), 0, Huge),
             })
            list.push_back(std::move(key));
        return list;
    }();
    return keys;
}

// Returns a view into text, not a copy. Dropping '\r' lets a file with CRLF line ends read the
// same.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

FitSettingsReport ReadFitSettings(std::string_view text, FitSettings& settings) {
    FitSettingsReport report;
    std::size_t number = 0;
    // A key given twice takes its last value; the earlier line counts as one that did not read,
    // so that the file is kept before a save drops it.
    std::map<std::string_view, std::size_t> readAt;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        bool read = false;
        if (equals != std::string_view::npos) {
            const std::string_view key = Trimmed(line.substr(0, equals));
            const std::string_view value = Trimmed(line.substr(equals + 1));
            for (const FitKey& known : FitKeys())
                if (known.name == key) read = known.read(settings, value);
            if (read) {
                if (const auto earlier = readAt.find(key); earlier != readAt.end())
                    report.lines.push_back(earlier->second);
                readAt[key] = number;
            }
        }
        if (!read) report.lines.push_back(number);
    }
    std::sort(report.lines.begin(), report.lines.end());
    if (!report.lines.empty()) report.finding = FitSettingsReport::Finding::LinesUnreadable;
    return report;
}

// Writes the known keys alone, so comments and unknown lines of a file read earlier are not
// carried into the saved one.
std::string FitSettingsText(const FitSettings& settings) {
    std::string text;
    for (const FitKey& key : FitKeys()) text += key.name + "=" + key.write(settings) + "\n";
    return text;
}

FitSettingsFile::FitSettingsFile(fs::path file) : file_(std::move(file)) {}

FitSettingsReport FitSettingsFile::Load(FitSettings& settings) {
    using Finding = FitSettingsReport::Finding;
    RemoveLeftoverTemporary(file_);
    settings = FitSettings{};
    std::string content;
    const FileReading reading = ReadSmallFile(file_, MaxFitSettingsFileSize, content);
    switch (reading.found) {
        case FileFound::Read: {
            FitSettingsReport report = ReadFitSettings(content, settings);
            // What did not read is the user's all the same: kept before a save writes over it.
            backupOwed_ = report.finding != Finding::Loaded;
            return report;
        }
        case FileFound::Missing:
            return {Finding::Missing};
        case FileFound::TooLong:
            backupOwed_ = true;
            return {Finding::TooLong};
        case FileFound::Unreadable:
            backupOwed_ = true;
            return {Finding::Unreadable, reading.error};
        case FileFound::NotARegularFile:
            break;
    }
    // A save replaces a link with a file of its own, where it would refuse a folder or device.
    struct stat named {};
    if (::lstat(file_.c_str(), &named) == 0 && S_ISLNK(named.st_mode))
        return {Finding::LinkToNotAFile};
    return {Finding::NotARegularFile};
}

SaveResult FitSettingsFile::Save(const FitSettings& settings) {
    // backupOwed_ goes by reference: a save that succeeds clears it, so that the next one does not
    // replace the backup with a file this program wrote, while a failed save leaves it set.
    return ReplaceSettingsFile(file_, FitSettingsText(settings), backupOwed_);
}

}  // namespace brevolt
