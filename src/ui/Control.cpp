// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Control.h"

#include <algorithm>

#include "ui/Form.h"

namespace brevolt {

// Each control puts its own address into its form's list as it is constructed, so the order of
// construction is the order in which Controls() gives them.
Control::Control(Form& form, ControlKind kind, std::string name, Place place, std::string text,
                 Control* container)
    : Kind(kind),
      Name(std::move(name)),
      Bounds(place),
      Container(container),
      Text(std::move(text)) {
    form.controls_.push_back(this);
}

void ComboBox::AddItem(std::string item, std::size_t position) {
    // Position 9 in a list of 3 becomes 3, the end, so the iterator stays in range.
    Items.insert(Items.begin() + static_cast<std::ptrdiff_t>(std::min(position, Items.size())),
                 std::move(item));
}

}  // namespace brevolt
