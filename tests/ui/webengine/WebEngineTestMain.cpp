#include <gtest/gtest.h>

#include <QApplication>
#include <QWebEngineUrlScheme>
#include <cstdlib>

#include "TestSite.h"

// Pages on the offscreen platform, with the test site's scheme known before the engine starts.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    brevolt::test::RegisterTestSiteScheme();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
