#pragma once

#include <string>
#include <vector>

#include "ui/Form.h"

namespace brevolt::test {

// What the event player knows of a window beyond its controls: the fields whose handlers guard
// them, so that after an event of theirs they hold nothing or a number.
struct WindowFacts {
    std::string caption;
    std::vector<std::string> guardedFields;
};

const std::vector<WindowFacts>& KnownWindows();

// The guarded fields of an open form, by its caption; none for a window not in the table.
std::vector<const Control*> GuardedFields(const Form& form);

}  // namespace brevolt::test
