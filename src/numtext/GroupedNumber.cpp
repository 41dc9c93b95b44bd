// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/GroupedNumber.h"

#include <cmath>

#include "numtext/Finite.h"
#include "numtext/FormatPattern.h"
#include "numtext/NumberText.h"

namespace brevolt {

// Rounds and lays out the value through FormatPattern, with one "#" for each decimal place, then
// inserts the grouping separators into the integer digits of that text.
std::string GroupedNumber(double value, int decimals, const Separators& separators) {
    if (std::fabs(Finite(value)) >= 1e15) return NumberText(value, separators);
    const std::size_t places = decimals > 0 ? static_cast<std::size_t>(decimals) : 0;
    std::string text =
        FormatPattern(value, places > 0 ? "0." + std::string(places, '#') : "0", separators);
    // The pattern keeps its point after a whole value; a reader does not need it.
    if (places > 0 && text.ends_with(separators.decimal))
        text.erase(text.size() - separators.decimal.size());

    const std::size_t digitsFrom = text.starts_with('-') ? 1 : 0;
    std::size_t digitsTo = places > 0 ? text.find(separators.decimal, digitsFrom) : text.size();
    if (digitsTo == std::string::npos) digitsTo = text.size();
    // Goes from right to left, so an insertion never shifts a position still to come: 1234567 gets
    // separators at 4, then at 1. An empty grouping separator changes nothing.
    for (std::size_t at = digitsTo; at > digitsFrom + 3; at -= 3)
        text.insert(at - 3, separators.grouping);
    return text;
}

}  // namespace brevolt
