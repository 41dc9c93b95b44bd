// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "ui/Form.h"

namespace brevolt::test {

// One control of each input kind, each handler writing down what it saw.
class Probe : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Probe";
    explicit Probe(WindowRegistry& registry) : Form(registry, Context, "Probe", 6000, 3000) {
        for (Control* c : {static_cast<Control*>(&First), static_cast<Control*>(&Second),
                           static_cast<Control*>(&List), static_cast<Control*>(&Shown)}) {
            for (Event event : {Event::KeyPress, Event::KeyUp, Event::GotFocus, Event::LostFocus,
                                Event::MouseDown, Event::MouseUp, Event::Click})
                Record(*c, event);
        }
        Record(Go, Event::Click);
        Record(Toggle, Event::Click);
        On(Choice, Event::Click, &Probe::Choice_Click);
        List.AddItem("650");
        List.AddItem("700");
        Shown.Locked = true;
    }

    TextBox First{*this, "First", {120, 120, 1500, 300}, "12"};
    TextBox Second{*this, "Second", {120, 600, 1500, 300}};
    ComboBox List{*this, "List", {120, 1080, 1500, 300}, "650"};
    TextBox Shown{*this, "Shown", {120, 1560, 1500, 300}, "7"};  // a result
    Button Go{*this, "Go", {2000, 120, 1200, 372}, "Go"};
    CheckBox Toggle{*this, "Toggle", {2000, 600, 1200, 372}, "Toggle"};
    OptionArray Choice{
        *this, "Choice", {{3500, 120, 1500, 252}, {3500, 480, 1500, 252}}, {"One", "Two"}};
    Label Note{*this, "Note", {2000, 1080, 1200, 504}, "Note"};

    // One line for each event, in the order they came: typing into First begins with
    // "First.KeyPress 12", the text before the character.
    std::vector<std::string> log;
    std::string rewriteOnKeyPress;  // when set, First's KeyPress replaces the text by it

    // Writes both values to show that the selection had changed before the handler ran: choosing
    // the second option gives "Choice(1).Click 01".
    void Choice_Click(int index) {
        log.push_back("Choice(" + std::to_string(index) + ").Click " +
                      std::to_string(Choice[0].Value) + std::to_string(Choice[1].Value));
    }

    // Gives the first control of that name, and First when there is none, so the result is a valid
    // reference in either case.
    Control& Named(const std::string& name) {
        for (Control* control : Controls())
            if (control->Name == name) return *control;
        return First;
    }

  private:
    void Record(Control& control, Event event) {
        // Indexed by the event's number, so the order has to be that of the Event enumeration.
        static const char* names[] = {"Click",     "KeyPress",  "KeyUp",  "GotFocus",
                                      "LostFocus", "MouseDown", "MouseUp"};
        // The handler keeps a reference to the control, which holds because the controls are
        // members of this form.
        On(control, event, [this, &control, event] {
            log.push_back(
                control.Name + "." + names[static_cast<int>(event)] + " " + control.Text +
                (control.Kind == ControlKind::CheckBox ? std::to_string(control.Value) : ""));
            // Comes after the log line, which therefore still shows the text before it was
            // replaced.
            if (&control == &First && event == Event::KeyPress && !rewriteOnKeyPress.empty())
                First.Text = rewriteOnKeyPress;
        });
    }
};

}  // namespace brevolt::test
