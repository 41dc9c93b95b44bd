// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "calc/quick/SizeUnits.h"
#include "numtext/Separators.h"

namespace brevolt {

// One field of the size group computed from a neighbour's value, and the text it shows.
struct SizeStep {
    SizeUnit to = SizeUnit::B;
    SizeUnit from = SizeUnit::B;
    double operand = 0;  // the neighbour's value
    double value = 0;
    std::string text;
};
SizeStep SizeStepOf(SizeUnit to, SizeUnit from, double operand, const Separators& separators);

// The other three fields recomputed from a source field's value, in the order the window computes
// them; each step reads the text that the step before it has written.
struct SizeChain {
    SizeUnit source = SizeUnit::MB;
    double value = 0;
    std::array<SizeStep, 3> steps{};
};
SizeChain SizeFieldsFrom(double value, SizeUnit source, const Separators& separators);

// A computed field's text as the window tidies it: a large value without its exponent and with
// one decimal at most, a whole value without a decimal point.
std::string TidySizeText(std::string text, SizeUnit unit, const Separators& separators);

}  // namespace brevolt
