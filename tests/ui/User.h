// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/WindowRegistry.h"

namespace brevolt::test {

// Drives form models the way the binding delivers a person's input, so that a test reads like
// what the person does: user.Click(MLength); user.Type("12a").
class User {
  public:
    explicit User(WindowRegistry& windows) : windows_(windows) {}

    // A button, check box or option: its Click (an option is selected first). A field: the
    // focus moves to it when it has not the focus, then MouseDown and MouseUp.
    void Click(Control& control);
    // Each character: KeyPress with the text before it, the character edits the text at the
    // caret ('\b' removes the character before it, '\r' is Enter and edits nothing), then KeyUp
    // with the text after it. The caret starts at `at` (the end by default) and moves with the
    // typing. A locked result sees KeyPress and KeyUp but keeps its text, here and below.
    void Type(const std::string& keys, std::size_t at = std::string::npos);
    // Selects the whole text of the focused field and types over it: the first key replaces what
    // was there, the others follow at the end.
    void TypeOver(const std::string& keys);
    // Empties the focused field with Backspace, one key at a time.
    void Clear();
    // Clicks into the field, empties it and types the text.
    void Retype(Control& field, const std::string& text);
    // Selects the whole text of the focused field and deletes it: Delete produces no character,
    // so only KeyUp follows.
    void DeleteAll();
    // A key that produces no character (an arrow, Home, Shift): KeyUp only.
    void PressOtherKey();
    // Tab to a control: KeyUp goes to the control that receives the focus.
    void Tab(Control& next);
    // Picks an item of a combo's list: the text becomes the item, then Click.
    void Pick(Control& combo, const std::string& item);
    // Moves the focus without a key or a click (another window's button, say).
    void Focus(Control& control);
    // Text pasted at the end of the focused field, from its context menu or by keys: KeyUp
    // follows it.
    void Paste(const std::string& text);
    // A media file opened in the window (Ctrl+O or a drop), once the probe has read it: the
    // window fills what it answers; returns what the window says of it. The focus stays where
    // it was.
    std::vector<std::string> OpenMediaFile(Form& form, const MediaFacts& file);

    Control* Focused() const { return focused_; }

  private:
    Form& FormOf(Control& control);
    void Raise(Control& control, Event event);
    void MoveFocus(Control& control);

    WindowRegistry& windows_;
    Control* focused_ = nullptr;
};

}  // namespace brevolt::test
