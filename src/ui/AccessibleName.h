#pragma once

#include <string>

#include "ui/Control.h"

namespace brevolt {

// What a screen reader calls the control: the name the form gave it, or else its label's caption
// without the colon and the blanks before it ("Movie Length (Mins) :" names "Movie Length
// (Mins)"); empty when it has neither.
std::string AccessibleNameOf(const Control& control);

}  // namespace brevolt
