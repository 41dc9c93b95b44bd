// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/MediaReader.h"
#include "media/MediaFacts.h"
#include "numtext/Separators.h"

namespace brevolt::cli {

// brevolt-calc probe FILE [--json] [--keyframes]: what a media file holds, read with FFmpeg's
// libraries by the media reader. It prints facts, not a working, so it reads its arguments and
// prints itself.
inline constexpr const char* ProbeName = "probe";

// The line of the commands' list, and the command's help.
std::string ProbeSummary();
std::string ProbeHelp();

// Runs the command on the arguments after its name, reading the file with `media`; returns the
// exit status.
int RunProbe(const std::vector<std::string>& args, const MediaReader& media,
             const Separators& separators, std::ostream& out, std::ostream& err);

// The facts as one JSON object: the keyframes' frames and offsets only when asked for.
std::string FactsJson(const MediaFacts& facts, bool keyframes);

// Why a file gives no facts, and the warning of a file that holds less than its header says, each
// naming the file as given.
std::string FailureText(const ProbeFailure& failure, const std::string& path,
                        const Separators& separators);
std::string TruncationText(const Truncation& truncation, const std::string& path,
                           const Separators& separators);

}  // namespace brevolt::cli
