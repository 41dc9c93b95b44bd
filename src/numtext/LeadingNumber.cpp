// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/LeadingNumber.h"

#include "numtext/DecimalDigits.h"
#include "numtext/TextScan.h"

namespace brevolt {

// Copies the text without its spaces, tabs and line feeds, then takes sign, integer digits,
// fraction and exponent in turn and hands them to DecimalValue. What follows the number is
// ignored.
double LeadingNumber(std::string_view text, const Separators& separators) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') compact.push_back(c);

    TextScan scan(compact);
    bool negative = false;
    scan.TakeSign(negative);
    std::string integer, fraction, exponent;
    scan.TakeDigits(integer);
    const auto beforePoint = scan.Position();
    // A separator without digits after it ends the number, so "5.E3" reads as 5: the exponent
    // letter is not reached.
    if (scan.Take(separators.decimal) && !scan.TakeDigits(fraction)) scan.Rewind(beforePoint);
    if (integer.empty() && fraction.empty()) return 0.0;

    bool exponentNegative = false;
    const auto beforeExponent = scan.Position();
    if (scan.TakeExponentLetter()) {
        scan.TakeSign(exponentNegative);
        if (!scan.TakeDigits(exponent)) {
            // "3E-" reads as 3, so the sign already taken is dropped too.
            scan.Rewind(beforeExponent);
            exponentNegative = false;
        }
    }
    return DecimalValue(negative, integer, fraction, exponentNegative, exponent);
}

}  // namespace brevolt
