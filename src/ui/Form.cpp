// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Form.h"

namespace brevolt {

namespace {

// Finds handlers by the pair of control address and event; an event without one does nothing.
// EnterText replays a person's entry as four raised events around the change of text, while
// SelectOption leaves both the selection and the Click to the option array that holds the button.
const char* EventName(Event event) {
    switch (event) {
        case Event::Click:
            return "Click";
        case Event::KeyPress:
            return "KeyPress";
        case Event::KeyUp:
            return "KeyUp";
        case Event::GotFocus:
            return "GotFocus";
        case Event::LostFocus:
            return "LostFocus";
        case Event::MouseDown:
            return "MouseDown";
        case Event::MouseUp:
            break;
    }
    // MouseUp leaves the switch to arrive here, so that every path returns a name.
    return "MouseUp";
}

}  // namespace

std::string HandlerName(const Control& control, Event event) {
    std::string name = control.Name + "_" + EventName(event);
    // The first member of an array has index 0 and gets its suffix too; only a negative index
    // means a control that stands alone.
    if (control.Index >= 0) name += "(" + std::to_string(control.Index) + ")";
    return name;
}

Form::Form(WindowRegistry& registry, const char* textContext, std::string caption, int width,
           int height)
    : TextContext(textContext),
      Caption(std::move(caption)),
      Width(width),
      Height(height),
      windows(registry) {}

bool Form::Handles(const Control& control, Event event) const {
    return handlers_.contains({&control, event});
}

void Form::Raise(Control& control, Event event) {
    const auto handler = handlers_.find({&control, event});
    if (handler != handlers_.end()) handler->second();
}

void Form::EnterText(Control& field, std::string text) {
    Raise(field, Event::GotFocus);
    Raise(field, Event::KeyPress);
    field.Text = std::move(text);
    Raise(field, Event::KeyUp);
    Raise(field, Event::LostFocus);
}

// An option that no array of this form holds is left unchanged, and no handler runs.
void Form::SelectOption(Control& option) {
    for (OptionArray* options : optionArrays_)
        if (options->Contains(option)) options->Select(option.Index);
}

}  // namespace brevolt
