// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevolt {

// Why a file could not be saved; the program names the reason to the user.
enum class SaveProblem {
    None,
    NotARegularFile,    // a directory, device or pipe has the name
    ReadOnly,           // the user made the file read-only
    Busy,               // another copy of the program kept saving in the same directory
    TemporaryInTheWay,  // something that is not a file of ours holds the temporary name
    BackupNotKept,      // the file the user had could not be kept as the backup
    System,             // the system refused: see the error number
};

struct SaveResult {
    SaveProblem problem = SaveProblem::None;
    int error = 0;  // errno where the system gave one, otherwise 0

    explicit operator bool() const { return problem == SaveProblem::None; }
};

}  // namespace brevolt
