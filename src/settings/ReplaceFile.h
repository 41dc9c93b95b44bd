#pragma once

#include <filesystem>
#include <string_view>

namespace brevolt {

// What a replaced file leaves behind.
enum class OldFile { Dropped, KeptAsBackup };

// Gives the name `file` a regular file holding `content`, whole or not at all: the content goes to
// the one temporary file `file`.tmp, which is then renamed over the name. Nothing is ever opened
// for writing through a symbolic link: a link of that name is replaced, never followed. Returns
// false, and changes nothing, when the name is a directory, a device or a pipe, a file the user
// made read-only, or when another program is saving in the same directory at that moment. With
// KeptAsBackup, a file that is not empty becomes `file`.bak.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content, OldFile old);

// Removes the temporary file that a save killed before its rename leaves behind.
void RemoveLeftoverTemporary(const std::filesystem::path& file);

}  // namespace brevolt
