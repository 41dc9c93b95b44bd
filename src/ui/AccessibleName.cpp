// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleName.h"

#include "ui/FormText.h"

namespace brevolt {

// Chooses between the control's own accessible name and its label's caption, each translated
// through FormText when a form is given.
std::string AccessibleNameOf(const Control& control, const Form* form) {
    const auto shown = [form](const Control& named, const std::string& text) {
        return form ? FormText(*form, text, &named) : text;
    };
    if (!control.AccessibleName.empty() || !control.Label)
        return shown(control, control.AccessibleName);
    std::string name = shown(*control.Label, control.Label->Text);
    const auto kept = name.find_last_not_of(" :");
    // A caption of only blanks and colons has no character to keep and becomes empty.
    name.erase(kept == std::string::npos ? 0 : kept + 1);
    return name;
}

}  // namespace brevolt
