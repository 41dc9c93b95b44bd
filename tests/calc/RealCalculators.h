// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include "Timeouts.h"
#include "calc/Calculators.h"
#include "settings/Settings.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt::test {

// The calculators in real widgets on the offscreen platform, driven by keys and clicks.
class RealCalculators : public testing::Test {
  protected:
    RealCalculators() {
        host.Attach(windows);
        RegisterCalculators(windows, settings, separators);
    }

    // The calculator's window, shown and active, so that keys reach it.
    template <class T>
    T& Open() {
        windows.Show<T>();
        T& form = *windows.Find<T>();
        QWidget* window = host.WindowOf(form);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, Patience(5000)));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; },
                                    Patience(5000)));
        return form;
    }
    template <class W = QWidget>
    W* Widget(const Control& control) {
        return qobject_cast<W*>(host.WidgetOf(control));
    }
    void Retype(const Control& box, const QString& text) {
        auto* edit = Widget<QLineEdit>(box);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void Press(const Control& button) { QTest::mouseClick(Widget(button), Qt::LeftButton); }
    void Choose(const Control& option) {
        auto* radio = Widget<QRadioButton>(option);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    QString Shown(const Control& control) {
        if (auto* edit = Widget<QLineEdit>(control)) return edit->text();
        return Widget<QLabel>(control)->text();
    }

    QtWindowHost host;
    Settings settings = DefaultSettings();
    Separators separators;
    WindowRegistry windows{host};
};

}  // namespace brevolt::test
