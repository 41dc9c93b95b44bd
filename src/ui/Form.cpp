#include "ui/Form.h"

#include <algorithm>

namespace brevolt {

namespace {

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
    return "MouseUp";
}

}  // namespace

std::string HandlerName(const Control& control, Event event) {
    std::string name = control.Name + "_" + EventName(event);
    if (control.Index >= 0) name += "(" + std::to_string(control.Index) + ")";
    return name;
}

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
    Items.insert(Items.begin() + static_cast<std::ptrdiff_t>(std::min(position, Items.size())),
                 std::move(item));
}

Form::Form(WindowRegistry& registry, std::string caption, int width, int height)
    : Caption(std::move(caption)), Width(width), Height(height), windows(registry) {}

bool Form::Handles(const Control& control, Event event) const {
    return handlers_.contains({&control, event});
}

void Form::Raise(Control& control, Event event) {
    const auto handler = handlers_.find({&control, event});
    if (handler != handlers_.end()) handler->second();
}

void Form::SelectOption(Control& option) {
    for (OptionArray* options : optionArrays_)
        if (options->Contains(option)) options->Select(option.Index);
}

OptionArray::OptionArray(Form& form, std::string name, const std::vector<Place>& places,
                         const std::vector<std::string>& captions, Control* container)
    : form_(form) {
    form.optionArrays_.push_back(this);
    for (std::size_t i = 0; i < places.size(); ++i) {
        buttons_.push_back(std::make_unique<OptionButton>(
            form, name, places[i], i < captions.size() ? captions[i] : std::string(), container));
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
    OptionButton& chosen = (*this)[index];
    chosen.Value = 1;
    form_.Raise(chosen, Event::Click);
}

}  // namespace brevolt
