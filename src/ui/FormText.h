// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ui/Form.h"

namespace brevolt {

// A text a form declares (its title, a caption, an accessible name or description, a tooltip) as
// the user reads it: the translation filed under the form's class and the control's name, or the
// text as written. Field texts and list items are the user's values and are never looked up.
std::string FormText(const Form& form, const std::string& text, const Control* control = nullptr);

}  // namespace brevolt
