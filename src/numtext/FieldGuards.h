// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "numtext/Separators.h"

namespace brevolt {

// A non-empty text that is not a number becomes the general text of the absolute value of its
// leading number. Afterwards the text is empty or a number.
void CleanNumberText(std::string& text, const Separators& separators);

// A non-empty number text below 0 becomes the text of its absolute value.
void AbsNumberText(std::string& text, const Separators& separators);

// A non-empty text becomes the general text of its leading number, divided down to the limit
// (DivideDownToLimit).
void LimitNumberText(std::string& text, double limit, const Separators& separators);

// LimitNumberText for a text whose leading number is above the limit; a text within it stays as
// typed, so that "5." can still become "5.5".
void LimitNumberTextAbove(std::string& text, double limit, const Separators& separators);

// A non-empty text becomes the general text of the whole number at or below its value (its
// leading number when it is no number).
void WholeNumberText(std::string& text, const Separators& separators);

}  // namespace brevolt
