// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "app/Platform.h"

namespace brevolt {

// The desktop services through Qt.
class QtPlatform : public Platform {
  public:
    // Looks for the desktop's calculator, once.
    QtPlatform();
    void Beep() override;
    std::chrono::steady_clock::time_point Now() override;
    bool HasCalculator() override { return !calculator_.isEmpty(); }
    void StartCalculator() override;
    void OpenInBrowserWindow(const std::string& address) override;
    void ShowMessage(const std::string& title, const std::string& text) override;
    bool AskRetryOrQuit(const std::string& title, const std::string& text) override;

  private:
    QString calculator_;  // the program's path; empty when none was found
};

}  // namespace brevolt
