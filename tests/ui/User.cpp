// SPDX-License-Identifier: GPL-3.0-or-later
#include "User.h"

#include <algorithm>
#include <stdexcept>

namespace brevolt::test {
namespace {

// A locked result takes the keys but not their edits.
bool Locked(const Control& field) {
    // The kind is tested first because the cast is valid for a TextBox alone. A combo box counts
    // as not locked.
    return field.Kind == ControlKind::TextBox && static_cast<const TextBox&>(field).Locked;
}

// What a key does to the text at the caret.
void Edit(std::string& text, char key, std::size_t& caret) {
    // Backspace at the start of the text does nothing. Elsewhere the caret steps back first: "12"
    // with the caret at 2 becomes "1" with the caret at 1.
    if (key == '\b') {
        if (caret > 0) text.erase(--caret, 1);
    } else if (key == '\r') {
        // Enter reaches the handlers but leaves a one-line field's text alone.
    } else {
        // The caret ends up behind the new character: an a typed into "12" at 1 gives "1a2" and 2.
        text.insert(caret++, 1, key);
    }
}

}  // namespace

// Looks through the open windows for the control's address. A control of a window that is not open
// is an error in the test, so it throws.
Form& User::FormOf(Control& control) {
    for (Form* form : windows_.OpenForms()) {
        const auto& controls = form->Controls();
        if (std::find(controls.begin(), controls.end(), &control) != controls.end()) return *form;
    }
    throw std::logic_error("the control's window is not open: " + control.Name);
}

// Goes through Dispatch, which keeps a handler's exception from reaching the test. FormOf is
// called outside it, so its own error does reach the test.
void User::Raise(Control& control, Event event) {
    Form& form = FormOf(control);
    windows_.Dispatch(form, HandlerName(control, event), [&] { form.Raise(control, event); });
}

void User::MoveFocus(Control& control) {
    if (focused_ == &control) return;
    Control* previous = focused_;
    // Set before the events are raised, so a handler already finds the new control focused.
    focused_ = &control;
    // LostFocus only between controls of one window.
    if (previous && windows_.IsOpen(FormOf(control))) {
        // The previous control may belong to a window that has since closed, so its address is
        // compared and it is used only once found among this window's controls.
        const auto& controls = FormOf(control).Controls();
        if (std::find(controls.begin(), controls.end(), previous) != controls.end())
            Raise(*previous, Event::LostFocus);
    }
    Raise(control, Event::GotFocus);
}

// Fields get no Click here; for a combo box that comes from Pick.
void User::Click(Control& control) {
    switch (control.Kind) {
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
            MoveFocus(control);
            Raise(control, Event::MouseDown);
            Raise(control, Event::MouseUp);
            break;
        case ControlKind::OptionButton: {
            MoveFocus(control);
            Form& form = FormOf(control);
            // Selecting clears the other options and runs the Click itself, so it is dispatched as
            // a whole under the Click handler's name.
            windows_.Dispatch(form, HandlerName(control, Event::Click),
                              [&] { form.SelectOption(control); });
            break;
        }
        case ControlKind::CheckBox:
            MoveFocus(control);
            // Changed before the Click, so that the handler reads the new state.
            control.Value = control.Value ? 0 : 1;
            Raise(control, Event::Click);
            break;
        // A picture does not take the focus.
        case ControlKind::Picture:
            Raise(control, Event::MouseDown);
            Raise(control, Event::MouseUp);
            Raise(control, Event::Click);
            break;
        default:
            MoveFocus(control);
            Raise(control, Event::Click);
            break;
    }
}

void User::Type(const std::string& keys, std::size_t at) {
    if (!focused_) throw std::logic_error("typing with no field focused");
    for (char key : keys) {
        // Looked up again for each key, since a handler may have moved the focus.
        Control& field = *focused_;
        const std::string before = field.Text;
        Raise(field, Event::KeyPress);
        // A handler that rewrote the text put the caret at its end.
        if (field.Text != before) at = std::string::npos;
        // Brings the default npos down to the end of the text: 2 for "12".
        std::size_t caret = std::min(at, field.Text.size());
        if (!Locked(field)) Edit(field.Text, key, caret);
        const std::string typed = field.Text;
        Raise(field, Event::KeyUp);
        // A text that the KeyUp handler rewrote puts the caret at its end; otherwise the next key
        // goes in where this one left off.
        at = field.Text != typed ? std::string::npos : caret;
    }
}

void User::TypeOver(const std::string& keys) {
    if (!focused_) throw std::logic_error("typing with no field focused");
    if (keys.empty()) return;
    Control& field = *focused_;
    Raise(field, Event::KeyPress);
    // TypeOver("34") on "12" leaves "3" here, and Type then adds the 4 at the end.
    if (!Locked(field)) field.Text = keys.substr(0, 1);
    Raise(field, Event::KeyUp);
    Type(keys.substr(1));
}

void User::Clear() {
    if (!focused_) throw std::logic_error("clearing with no field focused");
    // Bounded: a handler may put a text back as fast as it is deleted.
    for (int keys = 0; keys < 64 && !focused_->Text.empty(); ++keys) Type("\b");
}

void User::Retype(Control& field, const std::string& text) {
    // The click comes first, because Clear and Type work on the focused field.
    Click(field);
    Clear();
    Type(text);
}

void User::DeleteAll() {
    if (!focused_) throw std::logic_error("deleting with no field focused");
    // A locked field keeps its text, but KeyUp follows all the same.
    if (!Locked(*focused_)) focused_->Text.clear();
    Raise(*focused_, Event::KeyUp);
}

void User::PressOtherKey() {
    // Without a focused field this does nothing, where Type, Clear and DeleteAll throw.
    if (focused_) Raise(*focused_, Event::KeyUp);
}

void User::Tab(Control& next) {
    MoveFocus(next);
    Raise(next, Event::KeyUp);
}

void User::Pick(Control& combo, const std::string& item) {
    MoveFocus(combo);
    // The text is set before the Click, whose handler reads it. Whether the item is in the list is
    // not checked.
    combo.Text = item;
    Raise(combo, Event::Click);
}

void User::Focus(Control& control) { MoveFocus(control); }

std::vector<std::string> User::OpenMediaFile(Form& form, const MediaFacts& file) {
    std::vector<std::string> notes;
    // If the handler fails inside Dispatch, the assignment is not reached and the notes stay
    // empty.
    windows_.Dispatch(form, "Form_MediaFile", [&] { notes = form.Form_MediaFile(file); });
    return notes;
}

void User::Paste(const std::string& text) {
    // Without a focus, or on a locked field, nothing happens at all, not even KeyUp. Otherwise one
    // KeyUp follows the whole text, however long it is.
    if (!focused_ || Locked(*focused_)) return;
    focused_->Text += text;
    Raise(*focused_, Event::KeyUp);
}

}  // namespace brevolt::test
