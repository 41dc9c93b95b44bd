// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormText.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "text/Tr.h"
#include "ui/Problem.h"

namespace brevolt {
namespace {

// The form's class names its texts in the catalogue, as lupdate files a class's texts.
const std::string& Context(const Form& form) {
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_index type = typeid(form);
    auto found = names.find(type);
    if (found == names.end()) found = names.emplace(type, WindowName(type)).first;
    return found->second;
}

}  // namespace

std::string FormText(const Form& form, const std::string& text, const Control* control) {
    // Numbers, separators and empty captions have nothing to translate.
    if (std::none_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
        return text;
    return Tr(Context(form).c_str(), text.c_str(), control ? control->Name.c_str() : nullptr);
}

}  // namespace brevolt
