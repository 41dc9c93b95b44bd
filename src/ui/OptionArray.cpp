// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OptionArray.h"

#include <algorithm>

#include "ui/Form.h"

namespace brevolt {

// Builds the group's buttons, each of which enters the form's control list in turn, and registers
// the array so that Form::SelectOption can find it by Contains. The buttons' Value fields are the
// only record of the choice.
OptionArray::OptionArray(Form& form, std::string name, const std::vector<Place>& places,
                         const std::vector<std::string>& captions, Control* container)
    : form_(form) {
    form.optionArrays_.push_back(this);
    for (std::size_t i = 0; i < places.size(); ++i) {
        buttons_.push_back(std::make_unique<OptionButton>(
            form, name, places[i], i < captions.size() ? captions[i] : std::string(), container));
        // Must equal the position in buttons_, because SelectOption passes it back to Select.
        buttons_.back()->Index = static_cast<int>(i);
    }
}

bool OptionArray::Contains(const Control& control) const {
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [&](const auto& button) { return button.get() == &control; });
}

int OptionArray::Selected() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->Value != 0) return static_cast<int>(i);
    return -1;
}

void OptionArray::Select(int index) {
    for (auto& button : buttons_) button->Value = 0;
    // The index must be in range, or at() throws std::out_of_range.
    OptionButton& chosen = (*this)[index];
    chosen.Value = 1;
    // Raised last, so that the handler already finds the new option in Selected().
    form_.Raise(chosen, Event::Click);
}

}  // namespace brevolt
