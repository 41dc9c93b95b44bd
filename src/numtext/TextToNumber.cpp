// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/TextToNumber.h"

#include "numtext/DecimalDigits.h"
#include "numtext/TextScan.h"

namespace brevolt {
namespace {

// Moves one TextScan over blanks, sign, grouped integer digits, fraction, exponent and closing
// blanks, then hands the collected digits to DecimalValue. A text that leaves anything over gives
// an empty result.
void SkipBlanks(TextScan& scan) {
    while (scan.Take(" ") || scan.Take("\t")) {
    }
}

}  // namespace

std::optional<double> TextToNumber(std::string_view text, const Separators& separators) {
    TextScan scan(text);
    SkipBlanks(scan);
    bool negative = false;
    scan.TakeSign(negative);

    // Grouping separators may stand only between two integer digits.
    std::string integer;
    while (scan.TakeDigits(integer)) {
        const auto beforeGroup = scan.Position();
        if (!scan.Take(separators.grouping)) break;
        // The separator is given back, so "1,234," fails at the final AtEnd check. Group lengths
        // are not checked: "1,2" reads as 12.
        if (!scan.IsDigit()) {
            scan.Rewind(beforeGroup);
            break;
        }
    }
    std::string fraction;
    // Digits on one side are enough: "5." and ".5" both pass.
    if (scan.Take(separators.decimal)) scan.TakeDigits(fraction);
    if (integer.empty() && fraction.empty()) return std::nullopt;

    bool exponentNegative = false;
    std::string exponent;
    if (scan.TakeExponentLetter()) {
        scan.TakeSign(exponentNegative);
        // Stricter than LeadingNumber: "3E" is refused, not read as 3.
        if (!scan.TakeDigits(exponent)) return std::nullopt;
    }
    SkipBlanks(scan);
    if (!scan.AtEnd()) return std::nullopt;
    return DecimalValue(negative, integer, fraction, exponentNegative, exponent);
}

bool IsNumberText(std::string_view text, const Separators& separators) {
    return TextToNumber(text, separators).has_value();
}

}  // namespace brevolt
