#pragma once

#include "app/Platform.h"

namespace brevolt {

// The desktop services through Qt.
class QtPlatform : public Platform {
  public:
    void Beep() override;
    std::chrono::steady_clock::time_point Now() override;
    void StartCalculator() override;
    void OpenInBrowserWindow(const std::string& address) override;
};

}  // namespace brevolt
