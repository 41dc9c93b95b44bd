// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RealCalculators.h"
#include "Timeouts.h"
#include "calc/Calculators.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/hdspace/HDCalc.h"
#include "calc/interleave/Advanced.h"
#include "calc/quick/QuickC.h"
#include "calc/video/BitrateCalc.h"
#include "settings/Settings.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"
#include "ui/qt/WorkingHtml.h"

namespace brevolt {
namespace {

// The calculators in real widgets, used from the keyboard.
using CalcKeys = test::RealCalculators;

TEST_F(CalcKeys, EnterAnywhereInTheAdvancedDialogPressesOkAndEscapeCancelsIt) {
    const struct {
        const char* name;
        std::function<const Control&(const Advanced&)> focused;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool ok;
    } cases[] = {
        {"Enter in the time box", [](const Advanced& d) -> const Control& { return d.Itime; },
         Qt::Key_Return, Qt::NoModifier, true},
        {"the keypad's Enter in the time box",
         [](const Advanced& d) -> const Control& { return d.Itime; }, Qt::Key_Enter,
         Qt::KeypadModifier, true},
        {"Enter on an option", [](const Advanced& d) -> const Control& { return d.InterlOpt[1]; },
         Qt::Key_Return, Qt::NoModifier, true},
        {"Enter on OK", [](const Advanced& d) -> const Control& { return d.OkButton; },
         Qt::Key_Return, Qt::NoModifier, true},
        {"Escape in the time box", [](const Advanced& d) -> const Control& { return d.Itime; },
         Qt::Key_Escape, Qt::NoModifier, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings = DefaultSettings();
        BitrateCalc& video = Open<BitrateCalc>();
        QTest::mouseClick(Widget(video.AdvancedButton), Qt::LeftButton);
        Advanced& dialog = *windows.Find<Advanced>();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(host.WindowOf(dialog), brevolt::test::Patience(5000)));
        auto* time = Widget<QRadioButton>(dialog.InterlOpt[1]);
        QTest::mouseClick(time, Qt::LeftButton, {}, QPoint(6, time->height() / 2));
        Retype(dialog.Itime, "500");
        QWidget* focused = Widget(c.focused(dialog));
        focused->setFocus();
        QTest::keyClick(focused, c.key, c.modifiers);
        EXPECT_EQ(windows.Find<Advanced>(), nullptr);
        EXPECT_EQ(settings.InterlTime, c.ok ? 500 : DefaultSettings().InterlTime);
        // Only OK tells the window that opened the dialog.
        EXPECT_EQ(Widget<QLabel>(video.Interl)->text(), c.ok ? "ON" : "OFF");
        windows.Unload(video);
    }
}

// A German user's keypad types a decimal comma, which the calculators read as the comma it is.
TEST(CalcKeypad, TheKeypadsDecimalKeyTypesAGermanUsersDecimalComma) {
    const Separators german{",", "."};
    QtWindowHost host(german);
    Settings settings = DefaultSettings();
    WindowRegistry windows{host};
    host.Attach(windows);
    RegisterCalculators(windows, settings, german);
    windows.Show<QuickC>();
    QuickC& quick = *windows.Find<QuickC>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.WindowOf(quick), brevolt::test::Patience(5000)));
    auto* length = qobject_cast<QLineEdit*>(host.WidgetOf(quick.Min));
    QTest::mouseClick(length, Qt::LeftButton);
    length->selectAll();
    QTest::keyClick(length, Qt::Key_Delete);
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_9, Qt::NoModifier}, std::pair{Qt::Key_0, Qt::NoModifier},
          std::pair{Qt::Key_Period, Qt::KeypadModifier}, std::pair{Qt::Key_5, Qt::NoModifier}})
        QTest::keyClick(length, key, modifiers);
    EXPECT_EQ(length->text(), "90,5");
    EXPECT_EQ(qobject_cast<QLineEdit*>(host.WidgetOf(quick.Frames))->text(), "135750");
}

// The focus by Tab only, from the window's first field round to it again.
QStringList TabOrder(QWidget* first) {
    first->setFocus(Qt::TabFocusReason);
    QStringList order{first->objectName()};
    // The limit ends the walk if the focus never comes back to the first widget.
    for (int tab = 0; tab < 60; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Stops before adding the first widget again, so a count of 1 means one stop per round.
        if (QApplication::focusWidget() == first) break;
        order << QApplication::focusWidget()->objectName();
    }
    return order;
}

TEST_F(CalcKeys, AResultShownInALabelTakesTheFocusByTabAndShowsItsWorkingByTheMenuKey) {
    HDCalc& hd = Open<HDCalc>();
    AVISplit& split = Open<AVISplit>();
    const struct {
        const Control& result;
        const Control& field;  // the window's first field
    } cases[] = {
        {hd.Result, hd.MLength},      {split.Time1, split.AVIsize}, {split.Time2, split.AVIsize},
        {split.Time3, split.AVIsize}, {split.KeyFr, split.AVIsize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result.Name);
        QWidget* result = Widget(c.result);
        QWidget* field = Widget(c.field);
        result->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(result->window(), brevolt::test::Patience(5000)));
        EXPECT_EQ(TabOrder(field).count(QString::fromStdString(c.result.Name)), 1);

        // A click leaves the focus in the field.
        field->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(result, Qt::LeftButton);
        EXPECT_TRUE(field->hasFocus());

        for (int tab = 0; tab < 60 && !result->hasFocus(); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(result->hasFocus());
        const QImage focused = result->grab().toImage();
        field->setFocus(Qt::TabFocusReason);
        EXPECT_NE(result->grab().toImage(), focused);
        result->setFocus(Qt::TabFocusReason);

        // The menu key on it: first the working, then the menu to copy it.
        QToolTip::hideText();
        const auto menuKey = [result] {
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                  result->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(QApplication::focusWidget(), &key);
        };
        menuKey();
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), WorkingHtml(c.result.Working()));
        QApplication::clipboard()->clear();
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        menuKey();
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), SheetText(c.result.Working()));
        QToolTip::hideText();
    }
}

// Wherever the pointer rests in the box around a result, its working shows, not only on its
// digits; outside the box, nothing does.
TEST_F(CalcKeys, AResultsWorkingShowsAllOverTheBoxAroundIt) {
    HDCalc& hd = Open<HDCalc>();
    BitrateCalc& video = Open<BitrateCalc>();
    const struct {
        const Control& hovered;
        const Control* result;  // none: no working shows
        QPoint at;              // in the hovered control
    } cases[] = {
        {hd.ResultBox, &hd.Result, QPoint(3, 3)},
        {hd.ResultCaption, &hd.Result, QPoint(3, 3)},
        {hd.Result, &hd.Result, QPoint(3, 3)},
        {hd.MovieLengthUnit, nullptr, QPoint(3, 3)},
        {video.ResultBox, &video.Result, QPoint(3, 3)},
        {video.QualityCaption, &video.Result, QPoint(3, 3)},
        {video.ResultUnit, &video.Result, QPoint(3, 3)},
        {video.MovieLengthCaption, nullptr, QPoint(3, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hovered.Name);
        QToolTip::hideText();
        ASSERT_TRUE(
            QTest::qWaitFor([] { return !QToolTip::isVisible(); }, brevolt::test::Patience(5000)));
        QWidget* hovered = Widget(c.hovered);
        QHelpEvent hover(QEvent::ToolTip, c.at, hovered->mapToGlobal(c.at));
        QApplication::sendEvent(hovered, &hover);
        const QString working = c.result ? WorkingHtml(c.result->Working()) : QString();
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), working);
    }
    QToolTip::hideText();
}

}  // namespace
}  // namespace brevolt
