// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "numtext/Separators.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The pieces every working sheet is written with.
class SheetWriting {
  public:
    explicit SheetWriting(const Separators& regional) : separators(regional) {}

    // A number for people to read, at most `decimals` places, digits grouped.
    std::string N(double value, int decimals = 2) const;
    // A step ending in a value of a unit.
    SheetLine Line(std::string quantity, double value, std::string unit, int decimals = 2) const;
    // "The audio (93.8 MB) and the extra material (600 MB) need 693.8 MB": what the parts of a sum
    // above 0 need, empty when no part is above 0. `clause` gives the whole clause for the parts
    // above 0 (bit i for partsMB[i], at most three parts), with %1 … the MB of each in order and
    // then the sum; a part alone says its MB once, as %1: "The audio needs 93.8 MB".
    using NeedsClause = std::string (*)(unsigned needing);
    std::string Needs(const std::vector<double>& partsMB, NeedsClause clause) const;
    // A part of a space in MB, and the parts that take some of it: a part of nothing, or less,
    // has no place in a bar.
    struct PartMB {
        PartKind kind;
        std::string name;
        double mb;
    };
    SheetPart Part(PartKind kind, std::string name, double mb) const;
    std::vector<SheetPart> Parts(const std::vector<PartMB>& partsMB) const;
    // What every sheet that counts sizes and bitrates says of its units.
    std::string SizeUnitsNote() const;
    // The unit of a count of frames, in the unit column.
    static std::string FramesUnit();

    const Separators& separators;
};

// A positive result below one half, which rounds to nothing as the box shows it: `sentence` says
// so of the result, given as %1.
std::string TooSmallReason(const SheetWriting& w, const std::string& sentence, double result);

// A result that was not computed, and why.
WorkingSheet UncomputedSheet(std::string title, std::string reason);

// The same sheet for a result that its window leaves empty, and why.
WorkingSheet WithoutResult(WorkingSheet sheet, std::string reason);

}  // namespace brevolt
