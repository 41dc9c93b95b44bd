// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QWebEngineUrlScheme>
#include <cstdlib>

#include "TestSite.h"

// Pages on the offscreen platform, with the test site's scheme known before the engine starts.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Chromium's sandbox cannot start as root (as in CI). The program shows no page as root; these
    // tests run their pages in this process alone, so here alone the sandbox may be off.
    if (::geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    brevolt::test::RegisterTestSiteScheme();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
