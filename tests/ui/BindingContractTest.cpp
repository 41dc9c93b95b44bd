// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "EventScenarios.h"
#include "Probe.h"
#include "Timeouts.h"
#include "ui/Form.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt::test {
namespace {

// A dialog with two answers, as the probe's handlers may show it.
class Question : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Question";
    explicit Question(WindowRegistry& registry) : Form(registry, Context, "Question", 3000, 1000) {
        look.dialog = true;
        On(Yes, Event::Click, [this] { answers.push_back("Yes"); });
        On(No, Event::Click, [this] { answers.push_back("No"); });
    }
    Button Yes{*this, "Yes", {120, 480, 1332, 372}, "Yes"};
    Button No{*this, "No", {1560, 480, 1332, 372}, "No"};
    std::vector<std::string> answers;
};

template <class Base>
class BindingFixture : public Base {
  protected:
    void SetUp() override {
        host.Attach(windows);
        windows.Register<Probe>([this] { return std::make_unique<Probe>(windows); });
        windows.Register<Question>([this] { return std::make_unique<Question>(windows); });
        windows.Show<Probe>();
        probe = windows.Find<Probe>();
        window = host.WindowOf(*probe);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, brevolt::test::Patience(5000)));
        first = Widget<QLineEdit>(probe->First);
        second = Widget<QLineEdit>(probe->Second);
        QTest::mouseClick(first, Qt::LeftButton);
        probe->log.clear();
    }

    // Gives null when the control's widget is of another class; Target uses that to tell a list
    // from other controls.
    template <class W>
    W* Widget(const Control& control) {
        return qobject_cast<W*>(host.WidgetOf(control));
    }
    using Log = std::vector<std::string>;

    // The question as a handler of the probe shows it, ready for keys.
    Question& Ask() {
        windows.Dispatch(*probe, "ShowInCode", [this] { windows.Show<Question>(); });
        Question& question = *windows.Find<Question>();
        // A dialog counts as active while the window it belongs to is: wait for the keys.
        QWidget* dialog = host.WindowOf(question);
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; },
                                    brevolt::test::Patience(5000)));
        return question;
    }

    // Declared before windows, which is built on it, and so destroyed after it.
    QtWindowHost host;
    WindowRegistry windows{host};
    Probe* probe = nullptr;
    QWidget* window = nullptr;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
};

using Binding = BindingFixture<testing::Test>;

// The real widgets play the table that the test driver plays too.
class BindingScenario : public BindingFixture<testing::TestWithParam<EventScenario>> {
  protected:
    // Keys go to the widget that has the focus when the step begins, read afresh for each step
    // because a Tab or a click in an earlier one may have moved it. Pastes go to First wherever
    // the focus is.
    void Play(const Step& step) {
        QWidget* focused = QApplication::focusWidget();
        switch (step.action) {
            case Action::Type:
                return QTest::keyClicks(focused, QString::fromStdString(step.argument));
            case Action::Backspace:
                return QTest::keyClick(focused, Qt::Key_Backspace);
            case Action::OtherKey:
                return QTest::keyClick(focused, Qt::Key_Left);
            case Action::Tab:
                // The release goes where the focus is by then, as the desktop delivers it.
                QTest::keyPress(focused, Qt::Key_Tab);
                return QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
            case Action::Press:
            case Action::Click:
                return QTest::mouseClick(Target(probe->Named(step.argument)), Qt::LeftButton);
            case Action::Choose: {
                // The argument is the option's index in Choice as digits: "1" presses Choice[1].
                auto* option = Widget<QRadioButton>(probe->Choice[std::stoi(step.argument)]);
                // Near the left edge, where the round mark is. mouseClick would otherwise press
                // the middle of the widget, which in a wide option can lie beyond its caption,
                // where a press does not count.
                return QTest::mouseClick(option, Qt::LeftButton, {},
                                         QPoint(6, option->height() / 2));
            }
            case Action::ArrowDown:
                return QTest::keyClick(focused, Qt::Key_Down);
            case Action::Paste:
                QApplication::clipboard()->setText(QString::fromStdString(step.argument));
                // Puts the caret at the end and drops any selection, so that the pasted text is
                // added to the field's text and replaces none of it.
                first->end(false);
                // Pastes without any key event, as a menu would; PasteKeys is the same paste made
                // from the keyboard.
                return first->paste();
            case Action::PasteKeys:
                QApplication::clipboard()->setText(QString::fromStdString(step.argument));
                first->end(false);
                // As the desktop sends it: Ctrl's press and release around V's, whose text is a
                // control character, so that no KeyPress comes.
                for (auto action : {QTest::Press, QTest::Release})
                    QTest::sendKeyEvent(action, first, Qt::Key_V, QStringLiteral("\x16"),
                                        Qt::ControlModifier);
                return;
        }
    }
    // Where a person presses: a list's text field, or the control itself.
    QWidget* Target(const Control& control) {
        if (auto* list = Widget<QComboBox>(control)) return list->lineEdit();
        return host.WidgetOf(control);
    }
};

// Plays one scenario's steps on the real widgets, then compares the whole log, so that a missing,
// extra or misplaced event fails. The last check reads the control's Text rather than the
// widget's, to show that what was typed or pasted reached the form.
TEST_P(BindingScenario, DeliversTheEventsInTheOrderTheHandlersRelyOn) {
    for (const Step& step : GetParam().steps) {
        Play(step);
        // What the binding queues after the step arrives too.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(probe->log, GetParam().events);
    EXPECT_EQ(probe->First.Text, GetParam().firstText);
}

INSTANTIATE_TEST_SUITE_P(Events, BindingScenario, testing::ValuesIn(EventScenarios()),
                         ScenarioName());

// The splash waits in here. Were a key not to end the sleep, the hour would time the test out.
TEST_F(Binding, ProcessingEventsSleepsUntilAnEventComesOrTheTimeIsUp) {
    // Takes what the set-up left in the queue, so that the short wait below has nothing to deliver
    // and must end by its time.
    QCoreApplication::processEvents();
    host.ProcessEvents(std::chrono::milliseconds(1));
    EXPECT_TRUE(probe->log.empty());

    // The key is posted from a timer so that it comes while the host already sleeps. Qt's queue
    // owns the posted event and deletes it.
    QTimer::singleShot(10, first, [this] {
        QCoreApplication::postEvent(
            first, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
    });
    while (probe->log.empty()) host.ProcessEvents(std::chrono::hours(1));
    EXPECT_EQ(probe->log, Log{"First.KeyPress 12"});
}

// The handler sees the old text, "12", and replaces it with "9"; the typed 5 then goes in after
// it, giving "95". Had the caret stayed at 0, where the test puts it, the text would be "59".
TEST_F(Binding, AKeyPressThatRewritesTheTextPutsTheCaretAtTheEnd) {
    probe->rewriteOnKeyPress = "9";
    first->setCursorPosition(0);
    QTest::keyClick(first, Qt::Key_5);
    EXPECT_EQ(probe->log, (Log{"First.KeyPress 12", "First.KeyUp 95"}));
    EXPECT_EQ(first->text(), "95");
    EXPECT_EQ(first->cursorPosition(), 2);
}

TEST_F(Binding, WhatIsTypedIntoAListIsNotCompletedFromItsItems) {
    auto* list = Widget<QComboBox>(probe->List);
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    list->lineEdit()->selectAll();
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_6);
    EXPECT_EQ(list->currentText(), "6");
    EXPECT_EQ(probe->List.Text, "6");
    // Leaving the list is a second moment at which an item could replace the typed text, so it is
    // checked again.
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(probe->List.Text, "6");
}

// Setting a QLineEdit's text moves its caret to the end, even if the text is the same. First's
// caret still at 1 therefore shows that the binding did not write the unchanged text again.
TEST_F(Binding, TextAssignedInCodeRunsNoHandlerAndAnUnchangedTextKeepsTheCaret) {
    first->setCursorPosition(1);
    windows.Dispatch(*probe, "AssignInCode", [this] { probe->Second.Text = "x"; });
    EXPECT_EQ(second->text(), "x");
    EXPECT_TRUE(probe->log.empty());
    EXPECT_EQ(first->cursorPosition(), 1);
}

TEST_F(Binding, ACaptionLongerAtRunTimeWrapsInTheWindowsFont) {
    auto* note = Widget<QLabel>(probe->Note);
    const QFont before = note->font();
    windows.Dispatch(*probe, "AssignInCode",
                     [this] { probe->Note.Text = "A caption far too long for its box"; });
    EXPECT_EQ(note->text(), "A caption far too long for its box");
    EXPECT_EQ(note->font(), before);
    EXPECT_TRUE(note->wordWrap());
}

// The down state is plain to see whatever the theme draws for a checked push button.
TEST_F(Binding, ACheckedCheckBoxIsFilledWithTheSelectionColourInEveryStyle) {
    auto* toggle = Widget<QPushButton>(probe->Toggle);
    // Between the button's bevel and its centred caption.
    const QPoint beside(toggle->width() / 10, toggle->height() / 2);
    for (const char* name : {"Fusion", "Windows"}) {
        // A widget does not own the style set on it, so the style has to outlive its use:
        // setStyle(nullptr) at the end of each round lets go of it before the pointer deletes it.
        const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        toggle->setStyle(style.get());
        windows.Dispatch(*probe, "AssignInCode", [this] { probe->Toggle.Value = 0; });
        const QColor up = toggle->grab().toImage().pixelColor(beside);
        windows.Dispatch(*probe, "AssignInCode", [this] { probe->Toggle.Value = 1; });
        const QColor down = toggle->grab().toImage().pixelColor(beside);
        const QColor selection = toggle->palette().color(QPalette::Highlight);
        EXPECT_EQ(down, selection) << name;
        EXPECT_NE(up, selection) << name;
        // The colour tells only those who see it; a screen reader takes the state from here.
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(toggle)->state().checked) << name;
        toggle->setStyle(nullptr);
    }
}

TEST_F(Binding, ADialogIsKeptAboveTheWindowThatShowedItAndNoWindowOffersToMaximise) {
    QWidget* dialog = host.WindowOf(Ask());
    EXPECT_EQ(dialog->windowHandle()->transientParent(), window->windowHandle());
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    EXPECT_EQ(window->windowType(), Qt::Window);
    for (const QWidget* shown : {window, dialog})
        EXPECT_FALSE(shown->windowFlags() & Qt::WindowMaximizeButtonHint)
            << shown->windowTitle().toStdString();
}

// The focus is moved to No first, since a new dialog has it on Yes; an Enter that pressed a
// default button instead would answer "Yes". The answers are read before Escape, which unloads the
// question and leaves the reference to it unusable.
TEST_F(Binding, EnterPressesTheFocusedButtonAndEscapeIsADialogsCloseBox) {
    Question& question = Ask();
    QWidget* no = host.WidgetOf(question.No);
    no->setFocus();
    QTest::keyClick(no, Qt::Key_Return);
    EXPECT_EQ(question.answers, (Log{"No"}));
    QTest::keyClick(no, Qt::Key_Escape);
    EXPECT_EQ(windows.Find<Question>(), nullptr);
    // Escape in a window that is no dialog closes nothing.
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_NE(windows.Find<Probe>(), nullptr);
}

// Compares the same button drawn with and without the focus; any differing pixel is enough. The
// first focus is checked before the loop, because each round sets the focus itself after the one
// before has cleared it.
TEST_F(Binding, ADialogShowsWhichButtonHasTheFocusFromTheStart) {
    auto* yes = qobject_cast<QPushButton*>(host.WidgetOf(Ask().Yes));
    ASSERT_TRUE(yes->hasFocus());
    for (const char* name : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        yes->setStyle(style.get());
        yes->setFocus();
        const QImage focused = yes->grab().toImage();
        yes->clearFocus();
        EXPECT_NE(yes->grab().toImage(), focused) << name;
        yes->setStyle(nullptr);
    }
}

// Once the window is closed the registry no longer finds the form, so the fixture's probe and
// widget pointers must not be used after that.
TEST_F(Binding, TheCloseBoxUnloadsTheWindow) {
    window->close();
    EXPECT_EQ(windows.Find<Probe>(), nullptr);
}

}  // namespace
}  // namespace brevolt::test
