// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/NumberText.h"

#include <cstdlib>

#include "numtext/DecimalDigits.h"

namespace brevolt {

// Builds the text from the digits and decimal exponent of Round15; the exponent alone chooses
// between exponent form, a number with integer digits and one that starts with "0". When Round15
// gives no digits the text is a bare "0".
std::string NumberText(double value, const Separators& separators) {
    const DecimalDigits d = Round15(value);
    if (d.digits.empty()) return "0";

    std::string text = d.negative ? "-" : "";
    const int e = d.exponent;
    if (e >= 15 || e <= -5) {
        text += d.digits[0];
        if (d.digits.size() > 1) text += separators.decimal + d.digits.substr(1);
        const std::string power = std::to_string(std::abs(e));
        text += e < 0 ? "E-" : "E+";
        // The power has at least two digits: 1E-05, 1E+15, 1E+100.
        text += power.size() < 2 ? "0" + power : power;
    } else if (e >= 0) {
        const auto integerLength = static_cast<std::size_t>(e) + 1;
        std::string digits = d.digits;
        // Digits that stop before the units are padded: "12" with exponent 3 becomes "1200".
        if (digits.size() < integerLength) digits.append(integerLength - digits.size(), '0');
        text += digits.substr(0, integerLength);
        if (digits.size() > integerLength)
            text += separators.decimal + digits.substr(integerLength);
    } else {
        // "5" with exponent -3 takes two zeros after the separator: 0.005.
        text += "0" + separators.decimal + std::string(static_cast<std::size_t>(-e - 1), '0') +
                d.digits;
    }
    return text;
}

std::string IntegerText(std::int32_t value) { return std::to_string(value); }

}  // namespace brevolt
