// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

namespace brevolt {

// The desktop services that the shell's windows use.
class Platform {
  public:
    virtual ~Platform() = default;
    virtual void Beep() = 0;
    // A clock that only moves forward, whatever the time of day does (midnight, a clock change).
    virtual std::chrono::steady_clock::time_point Now() = 0;
    // Whether a desktop calculator was found when the program started.
    virtual bool HasCalculator() = 0;
    // Starts that calculator without waiting for it; nothing happens when there is none.
    virtual void StartCalculator() = 0;
    // Opens the address in the user's browser (a "mailto:" address in the mail program).
    virtual void OpenInBrowserWindow(const std::string& address) = 0;
    // Says something the user must know in a message window, where one can be shown and answered.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
    // Asks whether to try again (true) or to go on without (false); false where no window can be
    // shown and answered.
    virtual bool AskRetryOrQuit(const std::string& title, const std::string& text) = 0;
};

}  // namespace brevolt
