// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsMessages.h"

#include <cstring>

#include "text/Tr.h"

namespace brevolt {

namespace fs = std::filesystem;

namespace {

// The file by its full name: the message may be read far from the directory it was started in.
std::string Named(const fs::path& file) {
    std::error_code error;
    const fs::path full = fs::absolute(file, error);
    return (error ? file : full).string();
}

std::string Beside(const fs::path& file, const char* suffix) {
    return file.filename().string() + suffix;
}

std::string SystemError(int error) { return error != 0 ? std::strerror(error) : ""; }

// The failed save's sentence for its cause; %1 is the file, %2 the name beside it or the
// system's error, %3 the system's error beside a backup's name.
std::string SaveFailurePattern(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::None:
            return Tr("SettingsMessages", "The settings could not be saved in %1: it was saved.");
        case SaveProblem::NotARegularFile:
            return Tr("SettingsMessages",
                      "The settings could not be saved in %1: that name belongs to something "
                      "other than a file.");
        case SaveProblem::ReadOnly:
            return Tr("SettingsMessages",
                      "The settings could not be saved in %1: the file is read-only.");
        case SaveProblem::Busy:
            return Tr("SettingsMessages",
                      "The settings could not be saved in %1: another copy of Brevolt kept "
                      "saving in the same folder.");
        case SaveProblem::TemporaryInTheWay:
            //: %2 is the temporary file's name, beside the settings file.
            return Tr("SettingsMessages",
                      "The settings could not be saved in %1: a folder or other item named %2 is "
                      "in the way.");
        case SaveProblem::BackupNotKept:
            //: %2 is the backup's name, %3 the system's error.
            return Tr("SettingsMessages",
                      "The settings could not be saved in %1: the file there could not first be "
                      "kept as %2 (%3), so it is left as it is.");
        case SaveProblem::System:
            break;
    }
    //: %2 is the system's error.
    return Tr("SettingsMessages", "The settings could not be saved in %1: %2.");
}

std::string SaveFailureArgument(const fs::path& file, const SaveResult& result) {
    switch (result.problem) {
        case SaveProblem::TemporaryInTheWay:
            return Beside(file, ".tmp");
        case SaveProblem::BackupNotKept:
            return Beside(file, ".bak");
        default:
            return SystemError(result.error);
    }
}

// The start's sentence when a file of another count of lines could not be kept before the
// defaults replace it; %1 is the file, %2 the backup's name, %3 the temporary file's name or the
// system's error.
std::string NotKeptPattern(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::NotARegularFile:
            return Tr("SettingsMessages",
                      "%1 does not hold 25 settings and could not be kept as %2 (that name "
                      "belongs to something other than a file): the defaults are in use, and the "
                      "file is replaced only once it has been kept.");
        case SaveProblem::ReadOnly:
            return Tr("SettingsMessages",
                      "%1 does not hold 25 settings and could not be kept as %2 (the file is "
                      "read-only): the defaults are in use, and the file is replaced only once it "
                      "has been kept.");
        case SaveProblem::Busy:
            return Tr("SettingsMessages",
                      "%1 does not hold 25 settings and could not be kept as %2 (another copy of "
                      "Brevolt kept saving in the same folder): the defaults are in use, and the "
                      "file is replaced only once it has been kept.");
        case SaveProblem::TemporaryInTheWay:
            //: %3 is the temporary file's name, beside the settings file.
            return Tr("SettingsMessages",
                      "%1 does not hold 25 settings and could not be kept as %2 (a folder or "
                      "other item named %3 is in the way): the defaults are in use, and the file "
                      "is replaced only once it has been kept.");
        case SaveProblem::None:
        case SaveProblem::BackupNotKept:
        case SaveProblem::System:
            break;
    }
    //: %3 is the system's error.
    return Tr("SettingsMessages",
              "%1 does not hold 25 settings and could not be kept as %2 (%3): the defaults are in "
              "use, and the file is replaced only once it has been kept.");
}

}  // namespace

SaveFailedTitleText::operator std::string() const {
    return Tr("SettingsMessages", "Settings Not Saved");
}

std::string SaveFailureText(const fs::path& file, const SaveResult& result) {
    return Fill(SaveFailurePattern(result.problem),
                {Named(file), SaveFailureArgument(file, result), SystemError(result.error)});
}

std::optional<std::string> StartReportText(const fs::path& file, const StartReport& report) {
    using Finding = StartReport::Finding;
    const std::string name = Named(file);
    const std::string backup = Beside(file, ".bak");
    switch (report.finding) {
        case Finding::Loaded:
            return std::nullopt;
        case Finding::Created:
            if (report.save) return std::nullopt;
            //: %1 is the sentence that says why the settings could not be saved.
            return Fill(Tr("SettingsMessages", "%1 The defaults are in use."),
                        {SaveFailureText(file, report.save)});
        case Finding::Replaced: {
            if (report.save) return std::nullopt;
            const std::string third = report.save.problem == SaveProblem::TemporaryInTheWay
                                          ? Beside(file, ".tmp")
                                          : SystemError(report.save.error);
            return Fill(NotKeptPattern(report.save.problem), {name, backup, third});
        }
        case Finding::ValuesUnreadable: {
            std::string lines;
            for (const std::size_t line : report.unreadableLines)
                lines += (lines.empty() ? "" : ", ") + std::to_string(line);
            const int count = static_cast<int>(report.unreadableLines.size());
            //: %1 is the list of the lines' numbers, whose count chooses the form; %2 is the
            //: file, %3 the backup's name.
            return Fill(Tr("SettingsMessages",
                           "Lines %1 of %2 do not read as a number: the defaults are used there, "
                           "and it is kept as %3 before it is next saved.",
                           nullptr, count),
                        {lines, name, backup});
        }
        case Finding::Unreadable:
            //: %2 is the system's error, %3 the backup's name.
            return Fill(Tr("SettingsMessages",
                           "%1 cannot be read (%2): the defaults are in use, and it is kept as %3 "
                           "before it is next saved."),
                        {name, std::strerror(report.readError), backup});
        case Finding::NotARegularFile:
            return Fill(Tr("SettingsMessages",
                           "%1 is not a file: the defaults are in use, and the settings cannot be "
                           "saved there."),
                        {name});
    }
    return std::nullopt;
}

std::optional<std::string> FitReportText(const fs::path& file, const FitSettingsReport& report) {
    using Finding = FitSettingsReport::Finding;
    const std::string backup = Beside(file, ".bak");
    switch (report.finding) {
        case Finding::Loaded:
        case Finding::Missing:
            return std::nullopt;
        case Finding::LinesUnreadable: {
            std::string lines;
            for (const std::size_t line : report.lines)
                lines += (lines.empty() ? "" : ", ") + std::to_string(line);
            const int count = static_cast<int>(report.lines.size());
            //: %1 is the file, %2 the numbers of its lines, whose count chooses the form; %3 the
            //: backup's name.
            return Fill(Tr("SettingsMessages",
                           "Lines %2 of %1 do not read: the Fit to Size window takes its defaults "
                           "there, and the file is kept as %3 before it is next saved.",
                           nullptr, count),
                        {Named(file), lines, backup});
        }
        case Finding::Unreadable:
            //: %1 is the file, %2 the system's error, %3 the backup's name.
            return Fill(Tr("SettingsMessages",
                           "%1 could not be read (%2): the Fit to Size window starts from its "
                           "defaults, and the file is kept as %3 before it is next saved."),
                        {Named(file), SystemError(report.readError), backup});
        case Finding::TooLong:
            //: %1 is the file, %3 the backup's name.
            return Fill(Tr("SettingsMessages",
                           "%1 is far too long for the Fit to Size window's settings: the window "
                           "starts from its defaults, and the file is kept as %3 before it is "
                           "next saved."),
                        {Named(file), "", backup});
        case Finding::LinkToNotAFile:
            //: %1 is the file.
            return Fill(Tr("SettingsMessages",
                           "%1 is a link to something other than a file: the Fit to Size window "
                           "starts from its defaults, and saving replaces the link with a file."),
                        {Named(file)});
        case Finding::NotARegularFile:
            break;
    }
    //: %1 is the file.
    return Fill(Tr("SettingsMessages",
                   "%1 belongs to something other than a file: the Fit to Size window starts "
                   "from its defaults and saves nothing there."),
                {Named(file)});
}

}  // namespace brevolt
