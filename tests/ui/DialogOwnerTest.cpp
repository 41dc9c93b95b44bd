// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "Timeouts.h"
#include "ui/Form.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt {
namespace {

struct First : Form {
    explicit First(WindowRegistry& registry) : Form(registry, "First", "First", 3000, 1000) {}
    Label Caption{*this, "Caption", {120, 120, 1332, 372}, "First"};
};

struct Second : Form {
    explicit Second(WindowRegistry& registry) : Form(registry, "Second", "Second", 3000, 1000) {}
    Label Caption{*this, "Caption", {120, 120, 1332, 372}, "Second"};
};

struct Question : Form {
    explicit Question(WindowRegistry& registry)
        : Form(registry, "Question", "Question", 3000, 1000) {
        look.dialog = true;
    }
    Button Yes{*this, "Yes", {120, 480, 1332, 372}, "Yes"};
};

// Under Wayland a program may have no active window, however it asks for one: a dialog that no
// window's handler showed still needs a window to be the dialog of.
TEST(DialogOwner, WithoutAnActiveWindowADialogBelongsToTheWindowBroughtToTheFrontLast) {
    QtWindowHost host;
    WindowRegistry windows{host};
    host.Attach(windows);
    windows.Register<First>([&windows] { return std::make_unique<First>(windows); });
    windows.Register<Second>([&windows] { return std::make_unique<Second>(windows); });
    windows.Register<Question>([&windows] { return std::make_unique<Question>(windows); });
    windows.Show<First>();
    windows.Show<Second>();
    windows.Show<First>();
    QWidget* first = host.WindowOf(*windows.Find<First>());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first, brevolt::test::Patience(5000)));
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    windows.Show<Question>();
    const QWidget* question = host.WindowOf(*windows.Find<Question>());
    EXPECT_EQ(question->windowHandle()->transientParent(), first->windowHandle());
}

}  // namespace
}  // namespace brevolt
