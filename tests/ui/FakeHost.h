#pragma once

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
    void ProcessEvents() override {
        ++processed;
        if (onProcessEvents) onProcessEvents();
    }
    void Quit() override { quit = true; }

    std::vector<std::string> log;
    int processed = 0;
    std::function<void()> onProcessEvents;  // what the user does while events are processed
    bool quit = false;
};

}  // namespace brevolt::test
