// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "numtext/Separators.h"

namespace brevolt {

enum class IntWidth { Bits16, Bits32 };

// Nearest integer, halves to the even neighbour; empty when it does not fit the width.
std::optional<std::int32_t> RoundHalfEven(double value, IntWidth width);

// RoundHalfEven to 32 bits, where a value beyond the range gives the nearest end of it.
std::int32_t NearestInt32(double value);

// RoundHalfEven of TextToNumber; empty when the text is not a number or the result does not fit.
std::optional<std::int32_t> TextToInteger(std::string_view text, IntWidth width,
                                          const Separators& separators);

// The value rounded to 15 significant digits, as NumberText writes it and the readers read it
// back: a product of decimals that binary arithmetic left just below a whole number reaches it.
double RoundTo15Digits(double value);

// The largest whole number not above the value, as a real.
double FloorInt(double value);

}  // namespace brevolt
