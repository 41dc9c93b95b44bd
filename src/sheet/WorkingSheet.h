// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace brevolt {

// One step of a working: what is computed from what, its value and its unit.
struct SheetLine {
    std::string quantity{};  // "Discs: 1 × 650 MB"
    std::string value{};     // as people read it, with the user's separators: "665,600"
    std::string unit{};      // "KB"
    double number = 0;       // the value unrounded
};

// What a part of a space is, whatever words name it: the bar colours a part by its kind.
enum class PartKind {
    Whole,  // the space the parts share: the discs, the target, the AVI
    Video,
    Audio,
    Extra,       // the extra material
    Interleave,  // the interleave overhead
    Segment,     // one segment of a split
    Overhead,    // what a container adds to the streams it holds
    Margin,      // kept free so that an encode that comes out larger still fits
};

// One part of the space that a result divides, for the bar drawn beside the working.
struct SheetPart {
    PartKind kind = PartKind::Whole;
    std::string name{};   // as people read it: "video", "audio", "extra material", "segment 1"
    double amount = 0;    // in the sheet's unit of space, not negative
    std::string value{};  // the amount as people read it
};

// How a result was reached, as plain data: the steps ending in the result, what the window shows
// for it, and, when it shows nothing, why in words a user understands.
struct WorkingSheet {
    std::string title{};
    std::vector<SheetLine> lines{};
    std::string shownAs{};  // the result as the window shows it; empty when it shows nothing
    std::string reason{};   // why nothing is shown; empty when something is
    std::vector<SheetPart> parts{};
    std::string partsUnit{};  // the unit of the parts' amounts
    SheetPart whole{};        // the space the parts share (the discs, the target); 0 when none
    std::string units{};      // the units the lines count in
};

// The sheet as plain text, one step a line, the values aligned in a column.
std::string SheetText(const WorkingSheet& sheet);

}  // namespace brevolt
