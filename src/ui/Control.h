// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sheet/WorkingSheet.h"

namespace brevolt {

class Form;

// Left, top, width and height in twips (1/1440 inch), relative to the container.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Rgb {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class ControlKind {
    Label,
    TextBox,
    ComboBox,
    Button,
    CheckBox,
    OptionButton,
    Frame,
    Picture,
    Shape,
    WebBrowser
};
enum class Align { Left, Center, Right };
enum class Stroke { Solid, Dashed, Dotted };

// How a control is drawn; everything left unset takes the desktop's own look.
struct Look {
    bool bold = false;
    bool italic = false;
    double pointSize = 0;  // 0: the window's font
    std::string family;    // empty: the window's font
    std::optional<Rgb> color;
    std::optional<Rgb> background;
    Align align = Align::Left;
    bool bordered = false;
    // Shapes: the outline, and whether the shape is a horizontal rule across its box.
    std::optional<Rgb> stroke;
    int strokeWidth = 1;  // pixels
    Stroke strokeStyle = Stroke::Solid;
    bool rule = false;
};

// One control of a window as plain data. The binding reads and writes these fields; the form never
// touches a widget.
class Control {
  public:
    Control(Form& form, ControlKind kind, std::string name, Place place, std::string text = {},
            Control* container = nullptr);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const ControlKind Kind;
    const std::string Name;
    const Place Bounds;
    Control* const Container;  // the frame that holds it, or none
    int Index = -1;            // position in its option array, -1 when alone

    std::string Text;  // a field's text, or the caption of the others
    bool Enabled = true;
    bool Visible = true;
    int Value = 0;  // check box: 0 or 1; option button: 1 when selected
    Look look;

    // Screen readers: a field's name (its label's caption without the colon), a result's heading.
    std::string AccessibleName;
    std::string AccessibleDescription;
    std::string ToolTip;  // shown when the pointer rests on the control; set before it is shown
    Control* Label = nullptr;  // the label that names this field, if it has one
    std::string Image;         // a picture's artwork, by resource name
    // A result's working, asked for when the user wants to see or copy it; none for the controls
    // that are not results. A sheet without a title has nothing to show at the moment.
    std::function<WorkingSheet()> Working;
};

struct Label : Control {
    Label(Form& form, std::string name, Place place, std::string caption,
          Control* container = nullptr)
        : Control(form, ControlKind::Label, std::move(name), place, std::move(caption), container) {
    }
};

struct TextBox : Control {
    TextBox(Form& form, std::string name, Place place, std::string text = {},
            Control* container = nullptr)
        : Control(form, ControlKind::TextBox, std::move(name), place, std::move(text), container) {}

    // A result: its text can be selected and copied but not changed by the user, and the keys
    // typed there still reach its handlers.
    bool Locked = false;
    // Lines of text, each ended by a line break, wrapped where wider than the box.
    bool MultiLine = false;
};

struct ComboBox : Control {
    ComboBox(Form& form, std::string name, Place place, std::string text = {},
             Control* container = nullptr)
        : Control(form, ControlKind::ComboBox, std::move(name), place, std::move(text), container) {
    }

    std::vector<std::string> Items;
    // Adds an item at a list position (the end when the position is past it).
    void AddItem(std::string item, std::size_t position);
    void AddItem(std::string item) { Items.push_back(std::move(item)); }
};

struct Button : Control {
    Button(Form& form, std::string name, Place place, std::string caption,
           Control* container = nullptr)
        : Control(form, ControlKind::Button, std::move(name), place, std::move(caption),
                  container) {}

    // Enter presses it wherever the focus is in its window, but on another button, which Enter
    // presses itself.
    bool Default = false;
};

// A check box drawn as a push button that stays down while checked.
struct CheckBox : Control {
    CheckBox(Form& form, std::string name, Place place, std::string caption,
             Control* container = nullptr)
        : Control(form, ControlKind::CheckBox, std::move(name), place, std::move(caption),
                  container) {}
};

struct Frame : Control {
    Frame(Form& form, std::string name, Place place, std::string caption,
          Control* container = nullptr)
        : Control(form, ControlKind::Frame, std::move(name), place, std::move(caption), container) {
        look.bold = true;
    }
};

struct Picture : Control {
    Picture(Form& form, std::string name, Place place, std::string image,
            Control* container = nullptr)
        : Control(form, ControlKind::Picture, std::move(name), place, {}, container) {
        Image = std::move(image);
    }
};

// A drawn rectangle outline or rule; never takes input.
struct Shape : Control {
    Shape(Form& form, std::string name, Place place, Rgb stroke, int strokeWidth,
          Control* container = nullptr)
        : Control(form, ControlKind::Shape, std::move(name), place, {}, container) {
        look.stroke = stroke;
        look.strokeWidth = strokeWidth;
    }
};

// An embedded web browser showing one page at a time.
struct WebBrowser : Control {
    WebBrowser(Form& form, std::string name, Place place, Control* container = nullptr)
        : Control(form, ControlKind::WebBrowser, std::move(name), place, {}, container) {}

    // Loads the page at the address into the browser.
    void Navigate(std::string address) {
        Address = std::move(address);
        ++Navigations;
    }
    std::string Address;
    int Navigations = 0;  // how many times Navigate was called, so each call loads once
};

}  // namespace brevolt
