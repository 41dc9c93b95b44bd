// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/FormatPattern.h"

#include "numtext/DecimalDigits.h"

namespace brevolt {
namespace {

struct Pattern {
    std::size_t integerZeros = 0;  // "0" places before the point
    bool hasPoint = false;
    std::string_view fraction;  // the places after the point
};

Pattern ReadPattern(std::string_view pattern) {
    Pattern p;
    const auto point = pattern.find('.');
    p.hasPoint = point != std::string_view::npos;
    for (char c : pattern.substr(0, point))
        if (c == '0') ++p.integerZeros;
    if (p.hasPoint) p.fraction = pattern.substr(point + 1);
    return p;
}

// Digits of |value| * 10^places rounded to a whole number, halves away from zero, working on
// the 15-significant-digit decimal form; no leading zeros ("0" for zero).
std::string ScaledDigits(const DecimalDigits& d, std::size_t places) {
    if (d.digits.empty()) return "0";
    const long long kept = static_cast<long long>(d.exponent) + static_cast<long long>(places) + 1;
    if (kept < 0) return "0";
    if (kept == 0) return d.digits[0] >= '5' ? "1" : "0";

    const auto keep = static_cast<std::size_t>(kept);
    std::string digits = d.digits.substr(0, keep);
    if (digits.size() < keep) digits.append(keep - digits.size(), '0');
    if (keep < d.digits.size() && d.digits[keep] >= '5') {
        auto i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    return digits;
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern, const Separators& separators) {
    const Pattern p = ReadPattern(pattern);
    const DecimalDigits d = Round15(value);
    const std::size_t places = p.fraction.size();

    std::string digits = ScaledDigits(d, places);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string integer = digits.substr(0, digits.size() - places);
    std::string fraction = digits.substr(digits.size() - places);
    // A value that rounds to zero shows as zero does, without a sign.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    integer.erase(0, integer.find_first_not_of('0'));
    if (integer.size() < p.integerZeros) integer.insert(0, p.integerZeros - integer.size(), '0');
    while (!fraction.empty() && fraction.back() == '0' && p.fraction[fraction.size() - 1] == '#')
        fraction.pop_back();

    std::string text = d.negative && !zero ? "-" : "";
    text += integer;
    if (p.hasPoint) text += separators.decimal + fraction;
    return text;
}

}  // namespace brevolt
