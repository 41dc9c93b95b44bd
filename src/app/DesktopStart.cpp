// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopStart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "settings/FileDescriptor.h"
#include "text/Tr.h"

namespace brevolt {

namespace fs = std::filesystem;

namespace {

// The base directory rules ignore a relative path as if it were unset.
bool IsAbsoluteFolder(const char* path) { return path != nullptr && path[0] == '/'; }

FolderEntry Refused(FolderRefusal refusal, fs::path at, int error = 0) {
    return {refusal, std::move(at), error};
}

// The open has refused it already; looking at the name again only tells a link from a file, for
// the message.
FolderEntry RefusedOpening(int parent, const char* name, const fs::path& at, int error) {
    struct stat status {};
    if ((error == ELOOP || error == ENOTDIR) &&
        ::fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
        return Refused(FolderRefusal::Link, at);
    if (error == ENOTDIR) return Refused(FolderRefusal::NotADirectory, at);
    return Refused(FolderRefusal::CannotOpen, at, error);
}

// The refusal's line, one sentence for each reason, said of the folder itself ("it") or of the
// folder on the way it concerns; %1 is the folder, %2 the one on the way, %3 the system's error,
// %4 where the settings are kept instead.
std::string RefusalPattern(FolderRefusal refusal, bool itself) {
    switch (refusal) {
        case FolderRefusal::None:
            break;
        case FolderRefusal::RelativePath:
            return itself ? Tr("DesktopStart",
                               "not keeping the settings in %1: it is not an absolute path; "
                               "keeping them in %4 instead")
                          : Tr("DesktopStart",
                               "not keeping the settings in %1: %2 is not an absolute path; "
                               "keeping them in %4 instead");
        case FolderRefusal::Link:
            return itself ? Tr("DesktopStart",
                               "not keeping the settings in %1: it is a symbolic link; keeping "
                               "them in %4 instead")
                          : Tr("DesktopStart",
                               "not keeping the settings in %1: %2 is a symbolic link; keeping "
                               "them in %4 instead");
        case FolderRefusal::NotADirectory:
            return itself ? Tr("DesktopStart",
                               "not keeping the settings in %1: it is not a directory; keeping "
                               "them in %4 instead")
                          : Tr("DesktopStart",
                               "not keeping the settings in %1: %2 is not a directory; keeping "
                               "them in %4 instead");
        case FolderRefusal::OtherUsersFolder:
            return itself ? Tr("DesktopStart",
                               "not keeping the settings in %1: it belongs to another user; "
                               "keeping them in %4 instead")
                          : Tr("DesktopStart",
                               "not keeping the settings in %1: %2 belongs to another user; "
                               "keeping them in %4 instead");
        case FolderRefusal::OpenToOthers:
            return itself ? Tr("DesktopStart",
                               "not keeping the settings in %1: it is writable by other users "
                               "and could not be made private (%3); keeping them in %4 instead")
                          : Tr("DesktopStart",
                               "not keeping the settings in %1: %2 is writable by other users "
                               "and could not be made private (%3); keeping them in %4 instead");
        case FolderRefusal::OtherUsersParent:
            return itself ? Tr("DesktopStart",
                               "not keeping the settings in %1: it belongs to another user, and "
                               "as root Brevolt creates no folder below it; keeping them in %4 "
                               "instead")
                          : Tr("DesktopStart",
                               "not keeping the settings in %1: %2 belongs to another user, and "
                               "as root Brevolt creates no folder below it; keeping them in %4 "
                               "instead");
        case FolderRefusal::CannotMake:
            return itself ? Tr("DesktopStart",
                               "not keeping the settings in %1: it could not be created (%3); "
                               "keeping them in %4 instead")
                          : Tr("DesktopStart",
                               "not keeping the settings in %1: %2 could not be created (%3); "
                               "keeping them in %4 instead");
        case FolderRefusal::CannotOpen:
            return itself ? Tr("DesktopStart",
                               "not keeping the settings in %1: it could not be opened (%3); "
                               "keeping them in %4 instead")
                          : Tr("DesktopStart",
                               "not keeping the settings in %1: %2 could not be opened (%3); "
                               "keeping them in %4 instead");
    }
    return {};
}

}  // namespace

bool StartedFromDesktop(std::span<const char* const> arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
        return argument != nullptr && argument == DesktopOption;
    });
}

std::optional<fs::path> MediaFileArgument(std::span<const char* const> arguments,
                                          const fs::path& startFolder) {
    bool options = true;
    for (const char* argument : arguments) {
        if (argument == nullptr || argument[0] == '\0') continue;
        const std::string_view text(argument);
        if (options && text == "--") {
            options = false;
            continue;
        }
        if (options && text.front() == '-') continue;
        return startFolder / text;
    }
    return std::nullopt;
}

fs::path DesktopSettingsFolder(const char* configHome, const char* home) {
    if (IsAbsoluteFolder(configHome)) return fs::path(configHome) / "brevolt";
    if (IsAbsoluteFolder(home)) return fs::path(home) / ".config" / "brevolt";
    return {};
}

// Walks down from "/" one component at a time, each opened and made relative to the descriptor of
// the one above, so that what is checked is what is used and nothing can be swapped in between.
// Links among the parents are followed as the path would be (a ~/.config kept elsewhere, /home on
// another volume); the folder itself must not be one.
FolderEntry EnterSettingsFolder(const fs::path& folder) {
    if (!folder.is_absolute()) return Refused(FolderRefusal::RelativePath, folder);
    std::vector<fs::path> parts;
    for (const fs::path& part : folder.relative_path())
        if (!part.empty() && part != ".") parts.push_back(part);

    const bool root = ::geteuid() == 0;
    FileDescriptor current(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    fs::path at = "/";
    if (current.Get() < 0) return Refused(FolderRefusal::CannotOpen, at, errno);
    struct stat status {};
    if (::fstat(current.Get(), &status) != 0) return Refused(FolderRefusal::CannotOpen, at, errno);
    // Root makes nothing below a folder of another user: that user could have renamed or linked
    // anything on the way below it, to steer root's new folder wherever they like.
    fs::path otherUsers = status.st_uid == 0 ? fs::path() : at;

    for (std::size_t index = 0; index < parts.size(); ++index) {
        const bool last = index + 1 == parts.size();
        const char* name = parts[index].c_str();
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (last ? O_NOFOLLOW : 0);
        FileDescriptor next(::openat(current.Get(), name, flags));
        if (next.Get() < 0 && errno == ENOENT) {
            if (root && !otherUsers.empty())
                return Refused(FolderRefusal::OtherUsersParent, otherUsers);
            if (::mkdirat(current.Get(), name, 0700) != 0 && errno != EEXIST)
                return Refused(FolderRefusal::CannotMake, at / parts[index], errno);
            next = FileDescriptor(::openat(current.Get(), name, flags));
        }
        at /= parts[index];
        if (next.Get() < 0) return RefusedOpening(current.Get(), name, at, errno);
        if (::fstat(next.Get(), &status) != 0) return Refused(FolderRefusal::CannotOpen, at, errno);
        if (status.st_uid != 0 && otherUsers.empty()) otherUsers = at;
        current = std::move(next);
    }

    if (status.st_uid != ::geteuid()) return Refused(FolderRefusal::OtherUsersFolder, at);
    // The user's own folder that others may write is made private, through the descriptor already
    // checked so that the mode lands on this very folder; refused only when it cannot be.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && ::fchmod(current.Get(), 0700) != 0)
        return Refused(FolderRefusal::OpenToOthers, at, errno);
    if (::fchdir(current.Get()) != 0) return Refused(FolderRefusal::CannotOpen, at, errno);
    return {};
}

std::string RefusalLine(const fs::path& folder, const FolderEntry& entry, const fs::path& instead) {
    if (entry) return {};
    const std::string error = entry.error != 0 ? std::string(std::strerror(entry.error)) : "";
    std::string line =
        "brevolt: " + Fill(RefusalPattern(entry.refusal, entry.at == folder),
                           {folder.string(), entry.at.string(), error, instead.string()});
    // A name may hold a line break; the message stays one line.
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

void EnterDesktopSettingsFolder(int argc, const char* const argv[], std::ostream& errors) {
    if (argc < 1 || !StartedFromDesktop(std::span(argv + 1, static_cast<std::size_t>(argc - 1))))
        return;
    const fs::path folder =
        DesktopSettingsFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (folder.empty()) return;
    const FolderEntry entry = EnterSettingsFolder(folder);
    if (entry) return;
    std::error_code error;
    const fs::path instead = fs::current_path(error);
    errors << RefusalLine(folder, entry, error ? fs::path(".") : instead) << std::endl;
}

}  // namespace brevolt
