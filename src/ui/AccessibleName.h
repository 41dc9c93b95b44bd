// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ui/Control.h"

namespace brevolt {

// What a screen reader calls the control: the name the form gave it, or else its label's caption
// without the colon and the blanks before it ("Movie Length (Mins) :" names "Movie Length
// (Mins)"); empty when it has neither. With the form, in the user's language.
std::string AccessibleNameOf(const Control& control, const Form* form = nullptr);

}  // namespace brevolt
