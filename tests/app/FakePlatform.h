// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/Platform.h"

namespace brevolt::test {

// Records what the windows ask of the desktop.
class FakePlatform : public Platform {
  public:
    void Beep() override { ++beeps; }
    std::chrono::steady_clock::time_point Now() override { return now; }
    bool HasCalculator() override { return hasCalculator; }
    void StartCalculator() override { ++calculators; }
    void OpenInBrowserWindow(const std::string& address) override { opened.push_back(address); }
    void ShowMessage(const std::string& title, const std::string& text) override {
        messages.push_back(title + ": " + text);
    }
    bool AskRetryOrQuit(const std::string& title, const std::string& text) override {
        messages.push_back(title + ": " + text);
        if (onAsk) onAsk();
        if (retryAnswers.empty()) return false;
        const bool retry = retryAnswers.front();
        retryAnswers.erase(retryAnswers.begin());
        return retry;
    }

    std::chrono::steady_clock::time_point now;  // moves only when a test moves it
    int beeps = 0;
    bool hasCalculator = true;
    int calculators = 0;
    std::vector<std::string> opened;
    std::vector<std::string> messages;  // shown or asked, as "title: text"
    std::vector<bool> retryAnswers;     // the user's answers to AskRetryOrQuit, then Quit
    std::function<void()> onAsk;        // what changes while the question is open
};

}  // namespace brevolt::test
