// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "ui/Form.h"

namespace brevolt::test {

// What the event player knows of a window beyond its controls: the fields whose handlers guard
// them, so that after an event of theirs they hold nothing or a number.
struct WindowFacts {
    std::type_index type;
    std::vector<std::string> guardedFields;
};

// The guarded fields of an open form, found by its window's type; none when the player does not
// know the window.
std::optional<std::vector<const Control*>> GuardedFields(const Form& form);

}  // namespace brevolt::test
