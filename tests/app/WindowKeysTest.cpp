// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Timeouts.h"
#include "UsingCatalogue.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "calc/Calculator.h"
#include "ui/AccessibleName.h"
#include "ui/Contrast.h"
#include "ui/FormText.h"
#include "ui/Mnemonics.h"
#include "ui/qt/CaptionLabel.h"

namespace brevolt {
namespace {

// English, then every language the program is translated into.
std::vector<std::string> Languages() {
    std::vector<std::string> languages{"English"};
    std::istringstream listed(BREVOLT_TEST_LANGUAGES);
    for (std::string language; listed >> language;) languages.push_back(language);
    return languages;
}

// Brings the window to the front with the keyboard's focus. A dialog counts as active while the
// window it belongs to is: the keys go to it only once it is the active window itself.
bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; },
                           brevolt::test::Patience(5000));
}

// Every window of the program in one language, each shown once.
class WindowKeys : public testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        if (GetParam() != "English") catalogue_.emplace(GetParam());
        program_ = std::make_unique<Program>();
        for (const std::type_index type : program_->Windows().Types())
            // The splash waits in its Load and holds only its picture.
            if (type != typeid(Splash)) program_->Windows().Show(type);
        for (Form* form : program_->Windows().OpenForms())
            ASSERT_TRUE(QTest::qWaitForWindowExposed(Window(*form), brevolt::test::Patience(5000)))
                << form->Caption;
    }
    void TearDown() override { program_.reset(); }

    std::vector<Form*> Forms() { return program_->Windows().OpenForms(); }
    QWidget* Window(const Form& form) { return program_->Host().WindowOf(form); }
    QWidget* Widget(const Control& control) { return program_->Host().WidgetOf(control); }

    // Alt and the control's letter, as its widget answers to it.
    QKeySequence Mnemonic(const Control& control) {
        if (auto* button = qobject_cast<QAbstractButton*>(Widget(control)))
            return button->shortcut();
        return dynamic_cast<CaptionLabel&>(*Widget(control)).Mnemonic();
    }

  private:
    std::optional<test::UsingCatalogue> catalogue_;
    std::unique_ptr<Program> program_;
};

// A control is left without a letter only when every letter of its caption is another's.
TEST_P(WindowKeys, EveryCaptionWithAFreeLetterHasOneOfItsOwnInItsWindow) {
    for (Form* form : Forms()) {
        SCOPED_TRACE(form->Caption);
        std::map<QKeySequence, const Control*> owner;
        for (const Control* control : MnemonicControls(*form)) {
            const QKeySequence key = Mnemonic(*control);
            if (key.isEmpty()) continue;
            const auto [other, added] = owner.emplace(key, control);
            EXPECT_TRUE(added) << control->Name << " and " << other->second->Name << " share "
                               << key.toString().toStdString();
        }
        for (const Control* control : MnemonicControls(*form)) {
            if (!Mnemonic(*control).isEmpty()) continue;
            const QString caption = QString::fromStdString(FormText(*form, control->Text, control));
            for (const QChar c : caption) {
                if (!c.isLetterOrNumber()) continue;
                EXPECT_TRUE(owner.contains(QKeySequence(Qt::ALT | c.toUpper().unicode())))
                    << control->Name << " has no letter, but " << QString(c).toStdString()
                    << " is free";
            }
        }
    }
}

// The letter is drawn, never read: screen readers say the captions and names as they were.
TEST_P(WindowKeys, AMnemonicLeavesTheAccessibleNamesAsTheyWere) {
    for (Form* form : Forms()) {
        for (const Control* control : MnemonicControls(*form)) {
            const std::string given = AccessibleNameOf(*control, form);
            const std::string name =
                given.empty() ? FormText(*form, control->Text, control) : given;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(Widget(*control))
                          ->text(QAccessible::Name)
                          .toStdString(),
                      name)
                << form->Caption << ": " << control->Name;
        }
    }
}

TEST_P(WindowKeys, AltAndAFieldCaptionsLetterFocusesTheField) {
    for (Form* form : Forms()) {
        QWidget* window = Window(*form);
        ASSERT_TRUE(Activate(window)) << form->Caption;
        for (const Control* field : form->Controls()) {
            if (!field->Label || !field->Visible || !field->Enabled) continue;
            const QKeySequence key = Mnemonic(*field->Label);
            if (key.isEmpty()) continue;
            QTest::keyClick(window, key[0].key(), Qt::AltModifier);
            EXPECT_TRUE(Widget(*field)->hasFocus()) << form->Caption << ": " << field->Label->Name
                                                    << " " << key.toString().toStdString();
        }
    }
}

// The calculators close by Escape and Ctrl+W as by their close box, the dialogs by Escape; the
// main window, whose closing ends the program, and the others by neither.
TEST(WindowCloseKeys, CloseTheCalculatorsAndTheDialogsOnly) {
    Program program;
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier},
                {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};
    int closed = 0;
    for (const std::type_index type : program.Windows().Types()) {
        if (type == typeid(Splash)) continue;
        for (const auto& key : keys) {
            program.Windows().Show(type);
            const std::vector<Form*> open = program.Windows().OpenForms();
            const Form* form = *std::find_if(open.begin(), open.end(),
                                             [type](const Form* f) { return typeid(*f) == type; });
            SCOPED_TRACE(form->Caption + ", " + key.name);
            // Decided now: a form is gone once closed.
            const bool calculator = dynamic_cast<const Calculator*>(form) != nullptr;
            const bool closes = calculator || (form->look.dialog && key.key == Qt::Key_Escape);
            QWidget* window = program.Host().WindowOf(*form);
            ASSERT_TRUE(Activate(window));
            QWidget* focused = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClick(focused, key.key, key.modifiers);
            const std::vector<Form*> after = program.Windows().OpenForms();
            EXPECT_EQ(std::find(after.begin(), after.end(), form) != after.end(), !closes);
            closed += closes ? 1 : 0;
        }
    }
    // The six calculators twice, the Advanced dialog twice, Load Defaults once.
    EXPECT_EQ(closed, 15);
}

// How far apart two colours are to the eye, as a focus indicator is asked to differ from its
// unfocused look by 3:1.
double Contrast(const QColor& a, const QColor& b) {
    const auto rgb = [](const QColor& c) {
        return Rgb{static_cast<unsigned char>(c.red()), static_cast<unsigned char>(c.green()),
                   static_cast<unsigned char>(c.blue())};
    };
    return ContrastRatio(rgb(a), rgb(b));
}

// The pixels of a widget that its focus changes by 3:1 or more.
int FocusedPixels(QWidget& widget) {
    widget.clearFocus();
    const QImage away = widget.grab().toImage();
    widget.setFocus(Qt::TabFocusReason);
    const QImage focused = widget.grab().toImage();
    int changed = 0;
    for (int y = 0; y < away.height(); ++y)
        for (int x = 0; x < away.width(); ++x)
            if (Contrast(away.pixelColor(x, y), focused.pixelColor(x, y)) >= 3) ++changed;
    return changed;
}

class FocusShows : public testing::TestWithParam<const char*> {};

// Every control that takes the focus shows it plainly in every style, the check box down too: at
// least a line half its height long turns 3:1 from how it looked. A page in the update panel's
// browser shows its own focus.
TEST_P(FocusShows, OnEveryControlOfEveryWindow) {
    Program program;
    for (const std::type_index type : program.Windows().Types())
        if (type != typeid(Splash)) program.Windows().Show(type);
    const std::unique_ptr<QStyle> style(QStyleFactory::create(GetParam()));
    int measured = 0;
    for (Form* form : program.Windows().OpenForms()) {
        QWidget* window = program.Host().WindowOf(*form);
        ASSERT_TRUE(Activate(window)) << form->Caption;
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        for (Control* control : form->Controls()) {
            QWidget* widget = program.Host().WidgetOf(*control);
            if (control->Kind == ControlKind::WebBrowser || !widget->isVisible() ||
                !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
                continue;
            widget->setStyle(style.get());
            for (const int value :
                 control->Kind == ControlKind::CheckBox ? std::vector{0, 1} : std::vector{-1}) {
                if (value >= 0)
                    program.Windows().Dispatch(*form, "AssignInCode",
                                               [control, value] { control->Value = value; });
                EXPECT_GE(FocusedPixels(*widget), widget->height() / 2)
                    << form->Caption << ": " << control->Name << " " << value;
                ++measured;
            }
            widget->setStyle(nullptr);
        }
    }
    EXPECT_GT(measured, 60);
}

INSTANTIATE_TEST_SUITE_P(Styles, FocusShows, testing::Values("Fusion", "Windows"),
                         [](const testing::TestParamInfo<const char*>& style) {
                             return std::string(style.param);
                         });

INSTANTIATE_TEST_SUITE_P(Languages, WindowKeys, testing::ValuesIn(Languages()),
                         [](const testing::TestParamInfo<std::string>& language) {
                             return language.param;
                         });

}  // namespace
}  // namespace brevolt
