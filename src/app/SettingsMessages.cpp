#include "app/SettingsMessages.h"

#include <cstring>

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

// Why the step failed, without what it was.
std::string Cause(const fs::path& file, const SaveResult& result) {
    const std::string because = result.error != 0 ? std::strerror(result.error) : "";
    switch (result.problem) {
        case SaveProblem::None:
            return "it was saved";
        case SaveProblem::NotARegularFile:
            return "that name belongs to something other than a file";
        case SaveProblem::ReadOnly:
            return "the file is read-only";
        case SaveProblem::Busy:
            return "another copy of Brevolt kept saving in the same folder";
        case SaveProblem::TemporaryInTheWay:
            return "a folder or other item named " + Beside(file, ".tmp") + " is in the way";
        case SaveProblem::BackupNotKept:
        case SaveProblem::System:
            return because;
    }
    return because;
}

std::string Reason(const fs::path& file, const SaveResult& result) {
    if (result.problem != SaveProblem::BackupNotKept) return Cause(file, result);
    return "the file there could not first be kept as " + Beside(file, ".bak") + " (" +
           Cause(file, result) + "), so it is left as it is";
}

}  // namespace

std::string SaveFailureText(const fs::path& file, const SaveResult& result) {
    return "The settings could not be saved in " + Named(file) + ": " + Reason(file, result) + ".";
}

std::optional<std::string> StartReportText(const fs::path& file, const StartReport& report) {
    using Finding = StartReport::Finding;
    const std::string name = Named(file);
    const std::string kept = "it is kept as " + Beside(file, ".bak") + " before it is next saved";
    switch (report.finding) {
        case Finding::Loaded:
            return std::nullopt;
        case Finding::Created:
            if (report.save) return std::nullopt;
            return SaveFailureText(file, report.save) + " The defaults are in use.";
        case Finding::Replaced:
            if (report.save) return std::nullopt;
            return name + " does not hold 25 settings and could not be kept as " +
                   Beside(file, ".bak") + " (" + Cause(file, report.save) +
                   "): the defaults are in use, and the file is replaced only once it has been "
                   "kept.";
        case Finding::ValuesUnreadable: {
            std::string lines;
            for (const std::size_t line : report.unreadableLines)
                lines += (lines.empty() ? "" : ", ") + std::to_string(line);
            return (report.unreadableLines.size() == 1 ? "Line " : "Lines ") + lines + " of " +
                   name + (report.unreadableLines.size() == 1 ? " does" : " do") +
                   " not read as a number: the defaults are used there, and " + kept + ".";
        }
        case Finding::Unreadable:
            return name + " cannot be read (" + std::strerror(report.readError) +
                   "): the defaults are in use, and " + kept + ".";
        case Finding::NotARegularFile:
            return name + " is not a file: the defaults are in use, and the settings cannot be " +
                   "saved there.";
    }
    return std::nullopt;
}

}  // namespace brevolt
