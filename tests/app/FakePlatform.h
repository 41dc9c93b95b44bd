#pragma once

#include <chrono>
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

    std::chrono::steady_clock::time_point now;  // moves only when a test moves it
    int beeps = 0;
    bool hasCalculator = true;
    int calculators = 0;
    std::vector<std::string> opened;
};

}  // namespace brevolt::test
