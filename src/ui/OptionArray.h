// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace brevolt {

struct OptionButton : Control {
    OptionButton(Form& form, std::string name, Place place, std::string caption, Control* container)
        : Control(form, ControlKind::OptionButton, std::move(name), place, std::move(caption),
                  container) {}
};

// A group of option buttons indexed from 0; at most one is selected.
class OptionArray {
  public:
    OptionArray(Form& form, std::string name, const std::vector<Place>& places,
                const std::vector<std::string>& captions, Control* container = nullptr);

    OptionButton& operator[](int index) { return *buttons_.at(static_cast<std::size_t>(index)); }
    const OptionButton& operator[](int index) const {
        return *buttons_.at(static_cast<std::size_t>(index));
    }
    int Count() const { return static_cast<int>(buttons_.size()); }
    bool Contains(const Control& control) const;

    // Index of the selected option, -1 when none is.
    int Selected() const;
    // Selects the option and clears the others, then runs its Click as a user's click does.
    void Select(int index);

  private:
    Form& form_;
    std::vector<std::unique_ptr<OptionButton>> buttons_;
};

}  // namespace brevolt
