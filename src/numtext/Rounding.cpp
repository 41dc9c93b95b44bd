// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "numtext/DecimalDigits.h"
#include "numtext/Finite.h"
#include "numtext/TextToNumber.h"

namespace brevolt {

// Turns reals and number texts into integers, or into reals rounded to a digit or a whole.
// TextToInteger passes what TextToNumber reads on to RoundHalfEven, which checks the range after
// rounding: in 16 bits 32767.4 fits, while 32767.5 becomes 32768 and gives an empty result.
std::optional<std::int32_t> RoundHalfEven(double value, IntWidth width) {
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    const double rounded = std::nearbyint(Finite(value));
    const double low = width == IntWidth::Bits16 ? -32768.0 : -2147483648.0;
    const double high = width == IntWidth::Bits16 ? 32767.0 : 2147483647.0;
    if (rounded < low || rounded > high) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

std::int32_t NearestInt32(double value) {
    const double rounded = std::nearbyint(Finite(value));
    // The clamp must come before the cast: converting a double outside the target's range is
    // undefined behaviour.
    return static_cast<std::int32_t>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

std::optional<std::int32_t> TextToInteger(std::string_view text, IntWidth width,
                                          const Separators& separators) {
    const auto value = TextToNumber(text, separators);
    if (!value) return std::nullopt;
    return RoundHalfEven(*value, width);
}

double RoundTo15Digits(double value) {
    const DecimalDigits d = Round15(value);
    // 0.d1d2... times 10 to the power of one more than the first digit's.
    const int power = d.exponent + 1;
    // 12.5 has digits "125" and exponent 1, so it goes in as 0.125 times 10 to the power 2.
    return DecimalValue(d.negative, "", d.digits, power < 0, std::to_string(std::abs(power)));
}

double FloorInt(double value) { return std::floor(Finite(value)); }

}  // namespace brevolt
