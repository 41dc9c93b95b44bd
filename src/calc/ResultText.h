#pragma once

#include <string>

#include "numtext/Separators.h"

namespace brevolt {

// A calculator's result as its box shows it: rounded to a whole number, and empty when it is not
// above 0 (a result below one half rounds to nothing and shows empty too).
std::string WholeResultText(double result, const Separators& separators);

}  // namespace brevolt
