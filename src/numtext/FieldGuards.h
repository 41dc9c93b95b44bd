#pragma once

#include <string>

#include "numtext/Separators.h"

namespace brevolt {

// A non-empty text that is not a number becomes the general text of the absolute value of its
// leading number. Afterwards the text is empty or a number.
void CleanNumberText(std::string& text, const Separators& separators);

// A non-empty number text below 0 becomes the text of its absolute value.
void AbsNumberText(std::string& text, const Separators& separators);

}  // namespace brevolt
