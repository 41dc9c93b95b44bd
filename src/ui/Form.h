// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "media/MediaFacts.h"
#include "ui/Control.h"
#include "ui/OptionArray.h"

namespace brevolt {

class WindowRegistry;

enum class Event { Click, KeyPress, KeyUp, GotFocus, LostFocus, MouseDown, MouseUp };

// The name of the handler of a control's event, as the form names it: "MLength_KeyUp",
// "InterlOpt_Click(2)" for a member of an option array.
std::string HandlerName(const Control& control, Event event);

// The window itself as plain data.
struct WindowLook {
    bool centered = false;  // else where the desktop places new windows
    bool inTaskbar = true;
    bool fixedDialog = false;  // a fixed border without a title bar or its buttons
    // A dialog of the window whose handler showed it: kept above that window and placed as the
    // desktop places dialogs; Escape closes it as its close box does.
    bool dialog = false;
    // Escape and Ctrl+W close it as its close box does.
    bool closedByKeys = false;
    std::optional<Rgb> background;
    std::optional<Rgb> border;  // an outline drawn just inside the window's edge
    int borderWidth = 1;        // pixels
    Stroke borderStyle = Stroke::Solid;
};

// Base of every window's form model: owns the declared controls and routes events to the
// handlers that the window registers for them.
class Form {
  public:
    // `textContext` files the form's texts in the catalogue: a constant of the form's own, so that
    // renaming its class keeps its translations.
    Form(WindowRegistry& registry, const char* textContext, std::string caption, int width,
         int height);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // Keys that produce a character, seen before the control with the focus sees them.
    virtual void Form_KeyPress() {}
    bool KeyPreview = false;
    // A window that takes a media file: Ctrl+O, or a file dropped on it.
    virtual bool TakesMediaFile() const { return false; }
    // Fills what the file answers, each field entered as a person enters it, and returns what the
    // window says of the file, one sentence each: a field it leaves as it was, and why.
    virtual std::vector<std::string> Form_MediaFile(const MediaFacts&) { return {}; }

    const char* const TextContext;
    std::string Caption;
    const int Width;   // twips
    const int Height;  // twips
    WindowLook look;

    const std::vector<Control*>& Controls() const { return controls_; }
    const std::vector<OptionArray*>& OptionArrays() const { return optionArrays_; }
    bool Handles(const Control& control, Event event) const;
    // Runs the handler registered for the event, if there is one.
    void Raise(Control& control, Event event);
    // A user's click on an option button: the option array selects it, then runs its Click.
    void SelectOption(Control& option);

  protected:
    // The text entered into a field as by a person who selects what it holds, types the text over
    // it in one stroke and leaves it: GotFocus, KeyPress with the text before, KeyUp with the
    // text after, LostFocus. Every handler of the field runs as it would for that person.
    void EnterText(Control& field, std::string text);

    void On(Control& control, Event event, std::function<void()> handler) {
        handlers_[{&control, event}] = std::move(handler);
    }
    template <class F>
    void On(Control& control, Event event, void (F::*handler)()) {
        On(control, event, [this, handler] { (static_cast<F*>(this)->*handler)(); });
    }
    template <class F>
    void On(OptionArray& options, Event event, void (F::*handler)(int)) {
        for (int i = 0; i < options.Count(); ++i)
            On(options[i], event, [this, handler, i] { (static_cast<F*>(this)->*handler)(i); });
    }

    WindowRegistry& windows;

  private:
    friend class Control;
    friend class OptionArray;
    std::vector<Control*> controls_;
    std::vector<OptionArray*> optionArrays_;
    std::map<std::pair<const Control*, Event>, std::function<void()>> handlers_;
};

}  // namespace brevolt
