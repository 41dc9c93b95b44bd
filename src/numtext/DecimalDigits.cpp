// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/DecimalDigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "numtext/Finite.h"

namespace brevolt {
namespace {

constexpr int SignificantDigits = 15;

// Digits and exponent of a scientific to_chars text such as "6.5000e+02".
void ReadScientific(std::string_view text, std::string& digits, int& exponent) {
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') digits.push_back(c);
    exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
}

// Scientific digits of |value|, `precision` digits after the first, correctly rounded.
void Scientific(double value, int precision, std::string& digits, int& exponent) {
    std::array<char, 1024> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, precision);
    ReadScientific(std::string_view(buffer.data(), result.ptr - buffer.data()), digits, exponent);
}

}  // namespace

DecimalDigits Round15(double value) {
    value = Finite(value);
    DecimalDigits out;
    if (value == 0.0) return out;
    out.negative = value < 0;
    const double magnitude = std::fabs(value);

    // 25 digits are enough to see the 16th digit truly, except when it reads 5 followed by
    // zeros: a carry from below may have produced that, so only then print every digit exactly.
    std::string digits;
    Scientific(magnitude, 24, digits, out.exponent);
    const bool maybeCarried =
        digits[SignificantDigits] == '5' &&
        digits.find_first_not_of('0', SignificantDigits + 1) == std::string::npos;
    if (maybeCarried) {
        digits.clear();
        Scientific(magnitude, 780, digits, out.exponent);
    }

    const bool roundUp = digits[SignificantDigits] >= '5';
    digits.resize(SignificantDigits);
    if (roundUp) {
        int i = SignificantDigits - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++out.exponent;
        } else {
            ++digits[i];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    out.digits = std::move(digits);
    return out;
}

double DecimalValue(bool negative, std::string_view integerDigits, std::string_view fractionDigits,
                    bool exponentNegative, std::string_view exponentDigits) {
    // A saturated exponent keeps absurd inputs from overflowing the parser's own arithmetic.
    constexpr long long ExponentCap = 1'000'000;
    long long exponent = 0;
    for (char c : exponentDigits) exponent = std::min(exponent * 10 + (c - '0'), ExponentCap);
    if (exponentNegative) exponent = -exponent;

    std::string text;
    text.reserve(integerDigits.size() + fractionDigits.size() + 24);
    text.append(integerDigits.empty() ? std::string_view("0") : integerDigits);
    text.push_back('.');
    text.append(fractionDigits);
    text.push_back('0');
    text.push_back('e');
    text.append(std::to_string(exponent));

    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range either way: tell overflow from underflow by the first significant digit.
        const auto firstInteger = integerDigits.find_first_not_of('0');
        long long magnitude;
        if (firstInteger != std::string_view::npos) {
            magnitude = static_cast<long long>(integerDigits.size() - firstInteger) + exponent;
        } else {
            const auto firstFraction = fractionDigits.find_first_not_of('0');
            magnitude = -static_cast<long long>(firstFraction) + exponent;
        }
        value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace brevolt
