#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt {
namespace {

// One control of each input kind, each handler writing down what it saw.
class Probe : public Form {
  public:
    explicit Probe(WindowRegistry& registry) : Form(registry, "Probe", 6000, 3000) {
        for (Control* c : {static_cast<Control*>(&First), static_cast<Control*>(&Second),
                           static_cast<Control*>(&List)}) {
            Record(*c, Event::KeyPress);
            Record(*c, Event::KeyUp);
            Record(*c, Event::GotFocus);
            Record(*c, Event::LostFocus);
            Record(*c, Event::MouseDown);
            Record(*c, Event::MouseUp);
            Record(*c, Event::Click);
        }
        Record(Go, Event::Click);
        Record(Toggle, Event::Click);
        On(Choice, Event::Click, &Probe::Choice_Click);
        List.AddItem("650");
        List.AddItem("700");
    }

    TextBox First{*this, "First", {120, 120, 1500, 300}, "12"};
    TextBox Second{*this, "Second", {120, 600, 1500, 300}};
    ComboBox List{*this, "List", {120, 1080, 1500, 300}, "650"};
    Button Go{*this, "Go", {2000, 120, 1200, 372}, "Go"};
    CheckBox Toggle{*this, "Toggle", {2000, 600, 1200, 372}, "Toggle"};
    OptionArray Choice{
        *this, "Choice", {{3500, 120, 1500, 252}, {3500, 480, 1500, 252}}, {"One", "Two"}};

    std::vector<std::string> log;
    std::string rewriteOnKeyPress;  // when set, First's KeyPress replaces the text by it

    void Choice_Click(int index) {
        log.push_back("Choice(" + std::to_string(index) + ").Click " +
                      std::to_string(Choice[0].Value) + std::to_string(Choice[1].Value));
    }

  private:
    void Record(Control& control, Event event) {
        static const char* names[] = {"Click",     "KeyPress",  "KeyUp",  "GotFocus",
                                      "LostFocus", "MouseDown", "MouseUp"};
        On(control, event, [this, &control, event] {
            log.push_back(
                control.Name + "." + names[static_cast<int>(event)] + " " + control.Text +
                (control.Kind == ControlKind::CheckBox ? std::to_string(control.Value) : ""));
            if (&control == &First && event == Event::KeyPress && !rewriteOnKeyPress.empty())
                First.Text = rewriteOnKeyPress;
        });
    }
};

class Binding : public testing::Test {
  protected:
    void SetUp() override {
        host.Attach(windows);
        windows.Register<Probe>([this] { return std::make_unique<Probe>(windows); });
        windows.Show<Probe>();
        probe = windows.Find<Probe>();
        window = host.WindowOf(*probe);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        first = Widget<QLineEdit>(probe->First);
        second = Widget<QLineEdit>(probe->Second);
        QTest::mouseClick(first, Qt::LeftButton);
        probe->log.clear();
    }

    template <class W>
    W* Widget(const Control& control) {
        return qobject_cast<W*>(host.WidgetOf(control));
    }
    using Log = std::vector<std::string>;

    QtWindowHost host;
    WindowRegistry windows{host};
    Probe* probe = nullptr;
    QWidget* window = nullptr;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
};

TEST_F(Binding, KeyPressSeesTheTextBeforeTheKeyAndKeyUpTheTextAfter) {
    QTest::keyClick(first, Qt::Key_3);
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_EQ(probe->log, (Log{"First.KeyPress 12", "First.KeyUp 123", "First.KeyPress 123",
                               "First.KeyUp 12"}));
}

TEST_F(Binding, AKeyPressThatRewritesTheTextPutsTheCaretAtTheEnd) {
    probe->rewriteOnKeyPress = "9";
    first->setCursorPosition(0);
    QTest::keyClick(first, Qt::Key_5);
    EXPECT_EQ(probe->log, (Log{"First.KeyPress 12", "First.KeyUp 95"}));
    EXPECT_EQ(first->text(), "95");
    EXPECT_EQ(first->cursorPosition(), 2);
}

TEST_F(Binding, AKeyWithoutACharacterOnlyRaisesKeyUp) {
    QTest::keyClick(first, Qt::Key_Left);
    QTest::keyClick(first, Qt::Key_Shift);
    EXPECT_EQ(probe->log, (Log{"First.KeyUp 12", "First.KeyUp 12"}));
}

TEST_F(Binding, TabMovesTheFocusAndTheNewFieldSeesTheKeyUp) {
    // The release goes where the focus is by then, as the desktop delivers it.
    QTest::keyPress(first, Qt::Key_Tab);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(probe->log, (Log{"First.LostFocus 12", "Second.GotFocus ", "Second.KeyUp "}));
}

TEST_F(Binding, APressInAnotherFieldMovesTheFocusFirst) {
    QTest::mouseClick(second, Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(probe->log, (Log{"First.LostFocus 12", "Second.GotFocus ", "Second.MouseDown ",
                               "Second.MouseUp ", "Second.MouseDown ", "Second.MouseUp "}));
}

TEST_F(Binding, ButtonsAndTheCheckBoxRaiseClick) {
    QTest::mouseClick(Widget<QPushButton>(probe->Go), Qt::LeftButton);
    auto* toggle = Widget<QPushButton>(probe->Toggle);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->isChecked());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(probe->log, (Log{"First.LostFocus 12", "Go.Click Go", "Toggle.Click Toggle1",
                               "Toggle.Click Toggle0"}));
}

TEST_F(Binding, AnOptionIsSelectedBeforeItsClickRuns) {
    auto* two = Widget<QRadioButton>(probe->Choice[1]);
    QTest::mouseClick(two, Qt::LeftButton, {}, QPoint(6, two->height() / 2));
    windows.Dispatch(*probe, [this] { probe->Choice.Select(0); });
    EXPECT_EQ(probe->log, (Log{"First.LostFocus 12", "Choice(1).Click 01", "Choice(0).Click 10"}));
    EXPECT_TRUE(Widget<QRadioButton>(probe->Choice[0])->isChecked());
    EXPECT_FALSE(two->isChecked());
}

TEST_F(Binding, APickFromTheListSetsTheTextThenRaisesClick) {
    auto* list = Widget<QComboBox>(probe->List);
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    probe->log.clear();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(probe->log, (Log{"List.Click 700", "List.KeyUp 700"}));
    QTest::keyClick(list, Qt::Key_5);
    EXPECT_EQ(probe->log.back(), "List.KeyUp 7005");
}

TEST_F(Binding, WhatIsTypedIntoAListIsNotCompletedFromItsItems) {
    auto* list = Widget<QComboBox>(probe->List);
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    list->lineEdit()->selectAll();
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_6);
    EXPECT_EQ(list->currentText(), "6");
    EXPECT_EQ(probe->List.Text, "6");
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(probe->List.Text, "6");
}

TEST_F(Binding, TextAssignedInCodeRunsNoHandlerAndAnUnchangedTextKeepsTheCaret) {
    first->setCursorPosition(1);
    windows.Dispatch(*probe, [this] { probe->Second.Text = "x"; });
    EXPECT_EQ(second->text(), "x");
    EXPECT_TRUE(probe->log.empty());
    EXPECT_EQ(first->cursorPosition(), 1);
}

TEST_F(Binding, PastedTextReachesTheFormWithoutAnyEvent) {
    QApplication::clipboard()->setText("45");
    first->end(false);
    first->paste();
    EXPECT_EQ(probe->First.Text, "1245");
    EXPECT_TRUE(probe->log.empty());
}

TEST_F(Binding, TheCloseBoxUnloadsTheWindow) {
    window->close();
    EXPECT_EQ(windows.Find<Probe>(), nullptr);
}

}  // namespace
}  // namespace brevolt
