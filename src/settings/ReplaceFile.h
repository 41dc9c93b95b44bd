// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

#include "settings/SaveResult.h"

namespace brevolt {

// What a replaced file leaves behind.
enum class OldFile { Dropped, KeptAsBackup };

// Gives the name `file` a regular file holding `content`, whole or not at all, and on the disk
// before it returns: the content goes to the one temporary file `file`.tmp, which is flushed, then
// renamed over the name, and the directory is flushed after the rename. Nothing is ever opened
// for writing through a symbolic link: a link of that name is replaced, never followed. The new
// file takes the permission bits of the one it replaces (of a link's target), and at least its
// owner's read and write. Changes nothing, and says why, when the name is a directory, a device or
// a pipe, a file the user made read-only, when another program keeps saving in the same directory
// beyond a short wait, or when the system refuses a step. With KeptAsBackup, a file that is not
// empty is kept as `file`.bak (a second link to it, so that `file` is never missing), and when it
// cannot be, nothing is replaced.
SaveResult ReplaceFile(const std::filesystem::path& file, std::string_view content, OldFile old);

// ReplaceFile for a settings file that may owe the user a backup of the file it replaces: kept as
// `file`.bak while `backupOwed`, which the first save that works clears. A failed save is tried
// once more before it is reported, so that a passing refusal does not cost the user's values.
SaveResult ReplaceSettingsFile(const std::filesystem::path& file, std::string_view content,
                               bool& backupOwed);

// Removes the temporary file that a save killed before its rename leaves behind: only a regular
// file that a save could have made.
void RemoveLeftoverTemporary(const std::filesystem::path& file);

}  // namespace brevolt
