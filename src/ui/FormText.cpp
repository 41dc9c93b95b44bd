// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormText.h"

#include <algorithm>

#include "text/Tr.h"

namespace brevolt {

std::string FormText(const Form& form, const std::string& text, const Control* control) {
    // Numbers, separators and empty captions have nothing to translate.
    if (std::none_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
        return text;
    return Tr(form.TextContext, text.c_str(), control ? control->Name.c_str() : nullptr);
}

}  // namespace brevolt
