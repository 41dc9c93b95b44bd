// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brevolt {

// The settings file lives in the current directory. A desktop menu starts programs in the home
// folder, so the menu entry alone passes this option, and the program then moves into a folder of
// its own; started from a shell it stays where the user is.
inline constexpr std::string_view DesktopOption = "--desktop";

// Whether the arguments after the program's name hold the desktop option. Any other argument is
// ignored.
bool StartedFromDesktop(std::span<const char* const> arguments);

// The media file the arguments name for the Fit to Size window: the first that is not an option
// (one that starts with "-"; after "--" none is), made absolute against the folder the program was
// started in, which entering the settings folder leaves. None when there is no such argument.
std::optional<std::filesystem::path> MediaFileArgument(std::span<const char* const> arguments,
                                                       const std::filesystem::path& startFolder);

// $XDG_CONFIG_HOME/brevolt, or $HOME/.config/brevolt when the first is unset, empty or relative;
// empty when neither gives an absolute folder.
std::filesystem::path DesktopSettingsFolder(const char* configHome, const char* home);

// Why a settings folder was not entered.
enum class FolderRefusal {
    None,
    RelativePath,
    Link,
    NotADirectory,
    OtherUsersFolder,
    OpenToOthers,      // writable by its group or everyone, and it could not be made private
    OtherUsersParent,  // as root: would be made below a folder of another user
    CannotMake,
    CannotOpen,
};

// What entering a settings folder came to: true when it is the current directory now; otherwise
// the refusal, the folder on the way it concerns and the system's error where there was one.
struct FolderEntry {
    FolderRefusal refusal = FolderRefusal::None;
    std::filesystem::path at;
    int error = 0;

    explicit operator bool() const { return refusal == FolderRefusal::None; }
};

// Creates the folder and its missing parents (private to the user) and makes it the current
// directory; a folder of the user's that others may write is made private first. Refuses, leaving
// the current directory as it was, a folder that is a link, is not a directory or belongs to
// someone else, so that a planted link cannot send the settings elsewhere; as root, it also makes
// nothing below a folder of another user, who could otherwise steer where root writes.
FolderEntry EnterSettingsFolder(const std::filesystem::path& folder);

// The one line that says why the folder was refused and where the settings are kept instead;
// empty for a folder that was entered.
std::string RefusalLine(const std::filesystem::path& folder, const FolderEntry& entry,
                        const std::filesystem::path& instead);

// All of the above, from main's arguments and the environment; a refusal is said on errors.
void EnterDesktopSettingsFolder(int argc, const char* const argv[], std::ostream& errors);

}  // namespace brevolt
