// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Timeouts.h"
#include "app/MainProg.h"
#include "app/Program.h"
#include "app/Splash.h"

namespace brevolt {
namespace {

// The image-format plugins (gif, ico, jpeg...) that the process has loaded.
std::set<std::string> ImageFormatPlugins() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> plugins;
    for (std::string line; std::getline(maps, line);) {
        const auto path = line.find('/');
        if (path != std::string::npos && line.find("/imageformats/") != std::string::npos)
            plugins.insert(std::filesystem::path(line.substr(path)).filename());
    }
    return plugins;
}

std::size_t Threads() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// Alone in their program, so that nothing else has loaded a plugin before.
TEST(FirstWindows, TheSplashIsDrawnWithoutImageFormatPluginsOrWorkerThreads) {
    const std::size_t threads = Threads();
    Program program;
    // Drawn, then skipped with a key; a round of events later, since showing a window on this
    // platform already runs one round, before the splash begins to wait.
    QTimer::singleShot(0, [&program] {
        QTimer::singleShot(0, [&program] {
            QWidget* splash = program.Host().WindowOf(*program.Windows().Find<Splash>());
            splash->grab();
            QTest::keyClick(splash, Qt::Key_X);
        });
    });
    program.Windows().Show<Splash>();
    EXPECT_EQ(ImageFormatPlugins(), std::set<std::string>{});
    EXPECT_EQ(Threads(), threads);
}

TEST(FirstWindows, TheMainWindowIsDrawnWithoutImageFormatPluginsOrWorkerThreads) {
    const std::size_t threads = Threads();
    Program program;
    program.Windows().Show<MainProg>();
    QWidget* window = program.Host().WindowOf(*program.Windows().Find<MainProg>());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, brevolt::test::Patience(5000)));
    window->grab();
    EXPECT_EQ(ImageFormatPlugins(), std::set<std::string>{});
    EXPECT_EQ(Threads(), threads);
}

}  // namespace
}  // namespace brevolt
