#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "numtext/Separators.h"

namespace brevolt {

enum class IntWidth { Bits16, Bits32 };

// Nearest integer, halves to the even neighbour; empty when it does not fit the width.
std::optional<std::int32_t> RoundHalfEven(double value, IntWidth width);

// RoundHalfEven of TextToNumber; empty when the text is not a number or the result does not fit.
std::optional<std::int32_t> TextToInteger(std::string_view text, IntWidth width,
                                          const Separators& separators);

// The largest whole number not above the value, as a real.
double FloorInt(double value);

}  // namespace brevolt
