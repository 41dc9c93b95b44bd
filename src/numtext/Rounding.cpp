#include "numtext/Rounding.h"

#include <cmath>

#include "numtext/Finite.h"
#include "numtext/TextToNumber.h"

namespace brevolt {

std::optional<std::int32_t> RoundHalfEven(double value, IntWidth width) {
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    const double rounded = std::nearbyint(Finite(value));
    const double low = width == IntWidth::Bits16 ? -32768.0 : -2147483648.0;
    const double high = width == IntWidth::Bits16 ? 32767.0 : 2147483647.0;
    if (rounded < low || rounded > high) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

std::optional<std::int32_t> TextToInteger(std::string_view text, IntWidth width,
                                          const Separators& separators) {
    const auto value = TextToNumber(text, separators);
    if (!value) return std::nullopt;
    return RoundHalfEven(*value, width);
}

double FloorInt(double value) { return std::floor(Finite(value)); }

}  // namespace brevolt
