// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

namespace brevolt {

class Form;

// What the window registry asks of the toolkit that draws the forms.
class WindowHost {
  public:
    virtual ~WindowHost() = default;
    // Builds the form's window, hidden.
    virtual void Open(Form& form) = 0;
    // Shows the window, or brings it to the front when it is shown already.
    virtual void Present(Form& form) = 0;
    // Destroys the window without running any handler.
    virtual void Close(Form& form) = 0;
    // Copies every changed property of the form's controls to its window.
    virtual void Refresh(Form& form) = 0;
    // Lets the pending window events run (handlers included) and returns; when none is pending,
    // first sleeps until one comes, for the given time at most.
    virtual void ProcessEvents(std::chrono::milliseconds wait) = 0;
    // Leaves the event loop: the program ends.
    virtual void Quit() = 0;
    // Puts the text on the desktop's clipboard; a host without one copies nothing.
    virtual void CopyText(const std::string& /*text*/) {}
};

}  // namespace brevolt
