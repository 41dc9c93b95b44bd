#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "calc/Calculators.h"
#include "calc/interleave/Advanced.h"
#include "calc/video/BitrateCalc.h"
#include "settings/Settings.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt {
namespace {

// The calculators in real widgets, used from the keyboard.
class CalcKeys : public testing::Test {
  protected:
    CalcKeys() {
        host.Attach(windows);
        RegisterCalculators(windows, settings, separators);
    }

    template <class T>
    T& Open() {
        windows.Show<T>();
        T& form = *windows.Find<T>();
        QWidget* window = host.WindowOf(form);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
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

    QtWindowHost host;
    Settings settings = DefaultSettings();
    Separators separators;
    WindowRegistry windows{host};
};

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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(dialog)));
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

}  // namespace
}  // namespace brevolt
