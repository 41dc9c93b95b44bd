// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace brevolt {

// A real as a decimal: value = (negative ? -1 : 1) * 0.d1d2d3... * 10^(exponent + 1), that is
// `exponent` is the power of ten of the first significant digit. Zero has no digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // significant digits, no leading or trailing zeros
    int exponent = 0;
};

// The value rounded to 15 significant digits, halves away from zero, decided on the exact binary
// value. Non-finite values go through Finite first.
DecimalDigits Round15(double value);

// The real nearest to sign, integer digits, fraction digits and a decimal exponent (digits only,
// each part may be empty). Beyond the range of a real it saturates at the largest finite real;
// below the smallest it gives 0.
double DecimalValue(bool negative, std::string_view integerDigits, std::string_view fractionDigits,
                    bool exponentNegative, std::string_view exponentDigits);

}  // namespace brevolt
