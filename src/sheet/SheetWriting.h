#pragma once

#include <string>
#include <utility>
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
    // "The audio (93.8 MB) and the extra material (600 MB) need 693.8 MB": the parts of a sum
    // above 0, named with their MB, and the sum; "The audio needs 93.8 MB" for one part alone;
    // empty when no part is above 0.
    std::string Needs(const std::vector<std::pair<std::string, double>>& partsMB) const;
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

    const Separators& separators;
};

// A result not above 0 rounded to nothing as the box shows it, or a positive one below one half.
std::string TooSmallReason(const SheetWriting& w, const std::string& what, double result,
                           const std::string& unit);

// A result that was not computed, and why.
WorkingSheet UncomputedSheet(std::string title, std::string reason);

// The same sheet for a result that its window leaves empty, and why.
WorkingSheet WithoutResult(WorkingSheet sheet, std::string reason);

}  // namespace brevolt
