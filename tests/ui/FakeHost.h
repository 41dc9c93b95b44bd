// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/WindowHost.h"

namespace brevolt::test {

// A window host without a toolkit: it only records what the registry asks of it.
class FakeHost : public WindowHost {
  public:
    void Open(Form& form) override { log.push_back("open " + form.Caption); }
    void Present(Form& form) override { log.push_back("present " + form.Caption); }
    void Close(Form& form) override { log.push_back("close " + form.Caption); }
    void Refresh(Form&) override {}
    void ProcessEvents(std::chrono::milliseconds wait) override {
        waits.push_back(wait);
        if (onProcessEvents) onProcessEvents(wait);
    }
    void Quit() override { quit = true; }
    void CopyText(const std::string& text) override { copied.push_back(text); }

    std::vector<std::string> log;
    std::vector<std::chrono::milliseconds> waits;  // one for each round of events
    // What happens while events are processed: what the user does, how much time passes.
    std::function<void(std::chrono::milliseconds wait)> onProcessEvents;
    bool quit = false;
    std::vector<std::string> copied;  // what was put on the clipboard, in order
};

}  // namespace brevolt::test
