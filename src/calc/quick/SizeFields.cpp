// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/quick/SizeFields.h"

#include "numtext/FormatPattern.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "numtext/TextToNumber.h"

namespace brevolt {
namespace {

using enum SizeUnit;

// Which field each step computes from which, for each source.
std::array<std::pair<SizeUnit, SizeUnit>, 3> Order(SizeUnit source) {
    switch (source) {
        case B:
            return {{{KB, B}, {MB, KB}, {GB, MB}}};
        case KB:
            return {{{MB, KB}, {B, KB}, {GB, MB}}};
        case MB:
            return {{{GB, MB}, {KB, MB}, {B, KB}}};
        case GB:
            break;
    }
    return {{{MB, GB}, {KB, MB}, {B, KB}}};
}

// The value of a computed field's text: every text a step or the tidy writes is a number, so 0
// would only stand for an empty one.
double SizeFieldValue(const std::string& text, const Separators& separators) {
    return TextToNumber(text, separators).value_or(0);
}

}  // namespace

SizeStep SizeStepOf(SizeUnit to, SizeUnit from, double operand, const Separators& separators) {
    // A size beyond the range of a real is written as the largest one, never as infinity.
    const double value = ConvertSize(operand, from, to);
    return {to, from, operand, value, NumberText(value, separators)};
}

SizeChain SizeFieldsFrom(double value, SizeUnit source, const Separators& separators) {
    SizeChain chain{.source = source, .value = value};
    std::array<double, 4> values{};
    values[static_cast<std::size_t>(source)] = value;
    std::size_t i = 0;
    for (const auto& [to, from] : Order(source)) {
        chain.steps[i] = SizeStepOf(to, from, values[static_cast<std::size_t>(from)], separators);
        values[static_cast<std::size_t>(to)] = SizeFieldValue(chain.steps[i].text, separators);
        ++i;
    }
    return chain;
}

std::string TidySizeText(std::string text, SizeUnit unit, const Separators& separators) {
    if (text.empty()) return text;
    if (SizeFieldValue(text, separators) > 9999999999)
        text = FormatPattern(SizeFieldValue(text, separators), "#.#", separators);
    const double v = SizeFieldValue(text, separators);
    if (v == FloorInt(v))
        text = unit == B ? NumberText(FloorInt(v), separators) : FormatPattern(v, "#", separators);
    return text;
}

}  // namespace brevolt
