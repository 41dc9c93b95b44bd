// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/MediaReader.h"
#include "numtext/Separators.h"

namespace brevolt::cli {

// Exit statuses: the result computed and shown; computed, but shown empty, as the window would, or
// a split with a segment of no frame; refused input.
inline constexpr int Shown = 0;
inline constexpr int NothingShown = 1;
inline constexpr int Refusal = 2;

// brevolt-calc on its arguments (those after the program's name), writing what it prints to `out`
// and `err`; returns the exit status. Nothing reaches `out` when the input is refused. Media files
// (probe, --from) are read by `media`.
int RunCalc(const std::vector<std::string>& args, const Separators& separators, std::ostream& out,
            std::ostream& err, const MediaReader& media = WithoutMedia());

}  // namespace brevolt::cli
