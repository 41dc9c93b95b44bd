// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Timeouts.h"
#include "numtext/Separators.h"
#include "ui/Form.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"
#include "ui/qt/TextRoom.h"

namespace brevolt::test {
namespace {

// A control of each kind that takes a mnemonic, each handler writing down what it saw.
class Keys : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Keys";
    explicit Keys(WindowRegistry& registry) : Form(registry, Context, "Keys", 6000, 3000) {
        Length.Label = &LengthCaption;
        Size.Label = &SizeCaption;
        for (Control* field : {static_cast<Control*>(&Length), static_cast<Control*>(&Size)})
            On(*field, Event::GotFocus,
               [this, field] { log.push_back(field->Name + ".GotFocus"); });
        On(Go, Event::Click, [this] { log.push_back("Go.Click"); });
        On(Toggle, Event::Click,
           [this] { log.push_back("Toggle.Click " + std::to_string(Toggle.Value)); });
        On(Choice, Event::Click, &Keys::Choice_Click);
        On(Log, Event::Click, [this] { log.push_back("Log.Click"); });
    }

    Label LengthCaption{*this, "LengthCaption", {120, 120, 1500, 300}, "Length:"};
    TextBox Length{*this, "Length", {1700, 120, 1000, 300}, "100"};
    Label SizeCaption{*this, "SizeCaption", {120, 600, 1500, 300}, "Size & Rate:"};
    TextBox Size{*this, "Size", {1700, 600, 1000, 300}, "650"};
    Button Go{*this, "Go", {3000, 120, 1200, 372}, "Go"};
    CheckBox Toggle{*this, "Toggle", {3000, 600, 1200, 372}, "Toggle"};
    // Letters are taken in the order of declaration. "One" gets O, but the T of "Two" already
    // belongs to Toggle, so that option answers to W.
    OptionArray Choice{
        *this, "Choice", {{4500, 120, 1400, 252}, {4500, 480, 1400, 252}}, {"One", "Two"}};
    // Every letter taken by the captions before it.
    Button Log{*this, "Log", {3000, 1080, 1200, 372}, "Log"};
    // A caption that names no field shows its "&" as it is.
    Label Note{*this, "Note", {120, 1080, 2500, 300}, "Notes & more"};

    void Choice_Click(int index) { log.push_back("Choice(" + std::to_string(index) + ").Click"); }

    std::vector<std::string> log;
};

class Keyboard : public testing::Test {
  protected:
    void SetUp() override {
        host.Attach(windows);
        windows.Register<Keys>([this] { return std::make_unique<Keys>(windows); });
        windows.Show<Keys>();
        keys = windows.Find<Keys>();
        window = host.WindowOf(*keys);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, brevolt::test::Patience(5000)));
        Widget(keys->Length)->setFocus();
        keys->log.clear();
    }

    QWidget* Widget(const Control& control) { return host.WidgetOf(control); }
    QString Name(const Control& control) {
        // Asks the accessible interface, where a screen reader gets the name, since the widget's
        // own text can differ: a field's text is its value, not its caption.
        return QAccessible::queryAccessibleInterface(Widget(control))->text(QAccessible::Name);
    }

    // Declared before the registry, which is built on it and so is also destroyed before it.
    QtWindowHost host;
    WindowRegistry windows{host};
    Keys* keys = nullptr;
    QWidget* window = nullptr;
};

using Log = std::vector<std::string>;

// As in Qt: a push button pressed by its letter leaves the focus where it was; a check box or an
// option takes it.
TEST_F(Keyboard, AltAndACaptionsLetterFocusesItsFieldOrPressesItsButton) {
    const struct {
        Qt::Key letter;
        const char* focused;  // the control with the focus afterwards
        Log log;
    } cases[] = {
        {Qt::Key_S, "Size", {"Size.GotFocus"}},     {Qt::Key_L, "Length", {"Length.GotFocus"}},
        {Qt::Key_G, "Length", {"Go.Click"}},        {Qt::Key_T, "Toggle", {"Toggle.Click 1"}},
        {Qt::Key_O, "Choice", {"Choice(0).Click"}}, {Qt::Key_W, "Choice", {"Choice(1).Click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.letter).toString().toStdString());
        keys->log.clear();
        QTest::keyClick(QApplication::focusWidget(), c.letter, Qt::AltModifier);
        // A button is pressed for a moment before its click.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return keys->log == c.log; }, brevolt::test::Patience(5000)))
            << keys->log.size();
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focused);
    }
    // "Log" has no letter left, so Alt+L stays Length's.
    EXPECT_TRUE(qobject_cast<QPushButton*>(Widget(keys->Log))->shortcut().isEmpty());
}

// The widgets keep the captions as written: what screen readers say and what sizes are measured
// from does not change; only the drawing marks the letter.
TEST_F(Keyboard, AMnemonicChangesNeitherTheCaptionNorTheAccessibleName) {
    EXPECT_EQ(qobject_cast<QPushButton*>(Widget(keys->Go))->text(), "Go");
    EXPECT_EQ(qobject_cast<QLabel*>(Widget(keys->LengthCaption))->text(), "Length:");
    // This caption names a field, so its label reads "&" as a mark and the caption's own ampersand
    // is doubled to show as one. Note names no field and keeps a single one.
    EXPECT_EQ(qobject_cast<QLabel*>(Widget(keys->SizeCaption))->text(), "Size && Rate:");
    EXPECT_EQ(qobject_cast<QLabel*>(Widget(keys->Note))->text(), "Notes & more");
    EXPECT_EQ(Name(keys->Go), "Go");
    EXPECT_EQ(Name(keys->Toggle), "Toggle");
    EXPECT_EQ(Name(keys->Choice[1]), "Two");
    EXPECT_EQ(Name(keys->SizeCaption), "Size & Rate:");
    // The field's name is its caption without the closing colon, and with the ampersand single
    // again.
    EXPECT_EQ(Name(keys->Size), "Size & Rate");
    EXPECT_EQ(Name(keys->Note), "Notes & more");
}

// Drawn as Qt draws the caption with its "&": the letter underlined, the rest as it was.
TEST_F(Keyboard, ACaptionIsDrawnWithItsLetterAsQtDrawsAMnemonic) {
    // Gives the reference widget the parent, font and geometry of ours, so that the images can
    // differ only by how each widget draws itself. setParent hides a widget, hence the show after
    // it. The reference is deleted here, so a caller must not use it afterwards, and its mnemonic
    // does not stay behind in the window.
    const auto same = [](QWidget* ours, QWidget* qts) {
        qts->setParent(ours->parentWidget());
        qts->setFont(ours->font());
        qts->setGeometry(ours->geometry());
        qts->show();
        const QImage expected = qts->grab().toImage();
        delete qts;
        return ours->grab().toImage() == expected;
    };
    auto* button = new QPushButton("&Go");
    // A style may draw an autoDefault button differently, so the reference has to match ours in
    // this as well as in its caption.
    button->setAutoDefault(true);
    EXPECT_TRUE(same(Widget(keys->Go), button));
    // Toggle appears as a push button that stays down, not as a box with a tick, so the reference
    // is a checkable QPushButton.
    auto* toggle = new QPushButton("&Toggle");
    toggle->setCheckable(true);
    EXPECT_TRUE(same(Widget(keys->Toggle), toggle));
    EXPECT_TRUE(same(Widget(keys->Choice[1]), new QRadioButton("T&wo")));
    const auto* ours = qobject_cast<QLabel*>(Widget(keys->SizeCaption));
    auto* label = new QLabel("&Size && Rate:");
    label->setAlignment(ours->alignment());
    label->setWordWrap(true);
    // A QLabel treats "&" as a mnemonic mark only when it has a buddy. With one, "&Size && Rate:"
    // is drawn as "Size & Rate:" with the S underlined.
    label->setBuddy(Widget(keys->Size));
    EXPECT_TRUE(same(Widget(keys->SizeCaption), label));
    // The letter shows: a caption without one is drawn otherwise.
    auto* plain = new QLabel("Size && Rate:");
    plain->setAlignment(ours->alignment());
    plain->setWordWrap(true);
    plain->setBuddy(Widget(keys->Size));
    EXPECT_FALSE(same(Widget(keys->SizeCaption), plain));
}

// A window that Escape and Ctrl+W close, writing down its handlers as they run.
class Closable : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Closable";
    explicit Closable(WindowRegistry& registry, std::vector<std::string>& log)
        : Form(registry, Context, "Closable", 4000, 2000), log_(log) {
        look.closedByKeys = true;
        On(Field, Event::LostFocus, [this] { log_.push_back("Field.LostFocus"); });
        On(Field, Event::KeyPress, [this] { log_.push_back("Field.KeyPress"); });
    }
    void Form_Unload() override { log_.push_back("Form_Unload"); }

    TextBox Field{*this, "Field", {120, 120, 1500, 300}, "100"};
    Button Go{*this, "Go", {120, 600, 1500, 372}, "Go"};

  private:
    // Belongs to the test, because the form is gone once it is closed and its log is read after
    // that.
    std::vector<std::string>& log_;
};

TEST_F(Keyboard, EscapeAndCtrlWCloseAWindowClosedByKeysAsItsCloseBoxDoes) {
    std::vector<std::string> log;
    windows.Register<Closable>([&] { return std::make_unique<Closable>(windows, log); });
    const struct {
        const char* name;
        bool onButton;  // the keys go to the button, else to the field
        std::function<void(QWidget* focused)> close;
    } cases[] = {
        {"the close box", false, [](QWidget* focused) { focused->window()->close(); }},
        {"Escape in a field", false,
         [](QWidget* focused) { QTest::keyClick(focused, Qt::Key_Escape); }},
        {"Ctrl+W in a field", false,
         [](QWidget* focused) { QTest::keyClick(focused, Qt::Key_W, Qt::ControlModifier); }},
        {"Escape on a button", true,
         [](QWidget* focused) { QTest::keyClick(focused, Qt::Key_Escape); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        windows.Show<Closable>();
        Closable& form = *windows.Find<Closable>();
        QWidget* focused = host.WidgetOf(c.onButton ? static_cast<Control&>(form.Go) : form.Field);
        focused->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(focused->window(), brevolt::test::Patience(5000)));
        focused->setFocus();
        log.clear();
        c.close(focused);
        EXPECT_EQ(log, Log{"Form_Unload"});
        EXPECT_EQ(windows.Find<Closable>(), nullptr);
    }
    // A window not closed by keys stays; Ctrl+W is a key like any other there.
    QWidget* length = Widget(keys->Length);
    length->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(length->window(), brevolt::test::Patience(5000)));
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_W, Qt::ControlModifier}})
        QTest::keyClick(length, key, modifiers);
    EXPECT_EQ(windows.Find<Keys>(), keys);
}

// A dialog whose OK is its default button.
class Answer : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Answer";
    explicit Answer(WindowRegistry& registry) : Form(registry, Context, "Answer", 6000, 2000) {
        look.dialog = true;
        Ok.Default = true;
        for (Control* control : {static_cast<Control*>(&Ok), static_cast<Control*>(&Other),
                                 static_cast<Control*>(&Toggle)})
            On(*control, Event::Click,
               [this, control] { log.push_back(control->Name + ".Click"); });
        On(Field, Event::KeyPress, [this] { log.push_back("Field.KeyPress"); });
        On(Choice, Event::Click, &Answer::Choice_Click);
    }

    TextBox Field{*this, "Field", {120, 120, 1500, 300}, "100"};
    OptionArray Choice{*this, "Choice", {{120, 600, 1500, 252}, {120, 960, 1500, 252}}, {"A", "B"}};
    CheckBox Toggle{*this, "Toggle", {2000, 120, 1500, 372}, "Toggle"};
    Button Other{*this, "Other", {2000, 600, 1500, 372}, "Other"};
    Button Ok{*this, "Ok", {4000, 600, 1500, 372}, "OK"};
    std::vector<std::string> log;

    void Choice_Click(int) { log.push_back("Choice.Click"); }
};

TEST_F(Keyboard, EnterPressesTheDefaultButtonWhereverTheFocusIsButOnAnotherButton) {
    windows.Register<Answer>([this] { return std::make_unique<Answer>(windows); });
    windows.Dispatch(*keys, "ShowInCode", [this] { windows.Show<Answer>(); });
    Answer& answer = *windows.Find<Answer>();
    QWidget* dialog = host.WindowOf(answer);
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; },
                                brevolt::test::Patience(5000)));
    EXPECT_TRUE(qobject_cast<QPushButton*>(host.WidgetOf(answer.Ok))->isDefault());
    const struct {
        const Control& focused;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool okEnabled;
        Log log;
    } cases[] = {
        {answer.Field, Qt::Key_Return, Qt::NoModifier, true, {"Ok.Click"}},
        {answer.Field, Qt::Key_Enter, Qt::KeypadModifier, true, {"Ok.Click"}},
        {answer.Choice[1], Qt::Key_Return, Qt::NoModifier, true, {"Ok.Click"}},
        {answer.Toggle, Qt::Key_Enter, Qt::KeypadModifier, true, {"Ok.Click"}},
        {answer.Ok, Qt::Key_Return, Qt::NoModifier, true, {"Ok.Click"}},
        {answer.Other, Qt::Key_Return, Qt::NoModifier, true, {"Other.Click"}},
        {answer.Other, Qt::Key_Enter, Qt::KeypadModifier, true, {"Other.Click"}},
        // A disabled default button leaves Enter to the field.
        {answer.Field, Qt::Key_Return, Qt::NoModifier, false, {"Field.KeyPress"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused.Name + " " + QKeySequence(c.key).toString().toStdString());
        windows.Dispatch(answer, "AssignInCode", [&] { answer.Ok.Enabled = c.okEnabled; });
        host.WidgetOf(c.focused)->setFocus();
        answer.log.clear();
        QTest::keyClick(host.WidgetOf(c.focused), c.key, c.modifiers);
        EXPECT_EQ(answer.log, c.log);
    }
}

// A text box and a list, as a window of numbers has them.
class Numbers : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Numbers";
    explicit Numbers(WindowRegistry& registry) : Form(registry, Context, "Numbers", 4000, 1200) {}
    TextBox Length{*this, "Length", {120, 120, 1500, 300}};
    ComboBox Rate{*this, "Rate", {120, 600, 1500, 300}};
};

// The keypad's decimal key types the user's decimal separator, whichever of "." and "," the
// keyboard's layout puts on it; the other keys type what they show.
TEST(KeypadDecimal, TypesTheUsersDecimalSeparatorInEveryField) {
    const struct {
        const char* decimal;  // the user's
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* typed;
    } cases[] = {
        {",", Qt::Key_Period, Qt::KeypadModifier, "1,5"},
        {",", Qt::Key_Comma, Qt::KeypadModifier, "1,5"},
        {".", Qt::Key_Comma, Qt::KeypadModifier, "1.5"},
        {".", Qt::Key_Period, Qt::KeypadModifier, "1.5"},
        {",", Qt::Key_Period, Qt::NoModifier, "1.5"},
        {".", Qt::Key_Comma, Qt::NoModifier, "1,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.decimal) + " " + QKeySequence(c.key).toString().toStdString() +
                     (c.modifiers ? " on the keypad" : ""));
        QtWindowHost host(Separators{c.decimal, c.decimal == std::string(",") ? "." : ","});
        WindowRegistry windows{host};
        host.Attach(windows);
        windows.Register<Numbers>([&] { return std::make_unique<Numbers>(windows); });
        windows.Show<Numbers>();
        Numbers& numbers = *windows.Find<Numbers>();
        ASSERT_TRUE(
            QTest::qWaitForWindowActive(host.WindowOf(numbers), brevolt::test::Patience(5000)));
        for (const Control* field :
             {static_cast<Control*>(&numbers.Length), static_cast<Control*>(&numbers.Rate)}) {
            QWidget* widget = host.WidgetOf(*field);
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_1);
            QTest::keyClick(widget, c.key, c.modifiers);
            QTest::keyClick(widget, Qt::Key_5);
            EXPECT_EQ(field->Text, c.typed) << field->Name;
        }
    }
}

// With the last argument true, "&&" is measured as the one "&" that is drawn; without it both
// count, and the caption comes out wider. The room of 1000 is meant to hold the caption on one
// line, as the comparison is with the advance of unwrapped text.
TEST(CaptionSize, AnAmpersandOfAFieldsCaptionTakesTheRoomOfOne) {
    const QFont font = QApplication::font();
    const QSizeF shown = WrappedSize(font, "Size && Rate:", 1000, Qt::AlignLeft, true);
    EXPECT_DOUBLE_EQ(shown.width(), QFontMetricsF(font).horizontalAdvance("Size & Rate:"));
    EXPECT_GT(WrappedSize(font, "Size && Rate:", 1000, Qt::AlignLeft).width(), shown.width());
}

}  // namespace
}  // namespace brevolt::test
