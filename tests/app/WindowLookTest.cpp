// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <map>
#include <memory>
#include <tuple>

#include "CaptionCheck.h"
#include "Timeouts.h"
#include "app/Program.h"
#include "app/Splash.h"

namespace brevolt {
namespace {

// Shows the program's windows in several application fonts and checks the resulting caption
// layout. Each case sets its font first and only then builds the program, so the windows are laid
// out with that font from the start. The tests then go through the open forms and ask the host for
// the widget behind each form or control. Teardown destroys the program before it restores the
// desktop's font, so one case does not affect the next.
struct DesktopFont {
    const char* name;
    const char* family;  // empty: the desktop's own
    double points;       // 0: the desktop's own
};

// Every window of the program, each shown once, laid out for the desktop's font.
class WindowLook : public testing::TestWithParam<DesktopFont> {
  protected:
    void SetUp() override {
        QFont font = desktopFont_;
        if (*GetParam().family) font.setFamily(GetParam().family);
        if (GetParam().points > 0) font.setPointSizeF(GetParam().points);
        QApplication::setFont(font);
        program_ = std::make_unique<Program>();
        for (const std::type_index type : program_->Windows().Types())
            // The splash waits in its Load and holds only its picture.
            if (type != typeid(Splash)) program_->Windows().Show(type);
        for (Form* form : program_->Windows().OpenForms())
            ASSERT_TRUE(QTest::qWaitForWindowExposed(Window(*form), brevolt::test::Patience(5000)))
                << form->Caption;
    }
    void TearDown() override {
        program_.reset();
        QApplication::setFont(desktopFont_);
    }

    std::vector<Form*> Forms() { return program_->Windows().OpenForms(); }
    QWidget* Window(const Form& form) { return program_->Host().WindowOf(form); }
    QWidget* Widget(const Control& control) { return program_->Host().WidgetOf(control); }

  private:
    // Read while the fixture is constructed, before SetUp replaces the font. If TearDown did not
    // restore it, the next case would take this case's font for the desktop's.
    const QFont desktopFont_ = QApplication::font();
    std::unique_ptr<Program> program_;
};

TEST_P(WindowLook, EveryCaptionFitsItsRoomAndKeepsOffTheEdgesAroundIt) {
    for (Form* form : Forms()) {
        const test::CaptionCheck check = test::CheckCaptions(*Window(*form));
        // Without this, a form in which no caption was found would pass with an empty problem
        // list.
        EXPECT_GT(check.captions, 0) << form->Caption;
        EXPECT_TRUE(check.problems.isEmpty()) << form->Caption << ":\n"
                                              << check.problems.join("\n").toStdString();
    }
}

TEST_P(WindowLook, CaptionsOfOneLookShareOneFontSize) {
    using LookKey = std::tuple<bool, bool, double, std::string>;
    for (Form* form : Forms()) {
        // Starts anew for each form, so sizes are compared within a window and not between
        // windows.
        std::map<LookKey, std::pair<const Control*, QFont>> first;
        for (const Control* control : form->Controls()) {
            if (control->Kind != ControlKind::Label || control->Text.empty()) continue;
            const Look& look = control->look;
            const QFont font = Widget(*control)->font();
            // try_emplace leaves an existing entry alone, so each later label is compared with the
            // first one of its look.
            const auto [seen, added] = first.try_emplace(
                LookKey{look.bold, look.italic, look.pointSize, look.family}, control, font);
            if (added) continue;
            EXPECT_EQ(font.pointSizeF(), seen->second.second.pointSizeF())
                << form->Caption << ": " << control->Name << " beside " << seen->second.first->Name;
        }
    }
}

TEST_P(WindowLook, AFieldsCaptionBesideItSitsOnTheFieldsTextLine) {
    for (Form* form : Forms()) {
        for (const Control* field : form->Controls()) {
            if (!field->Label) continue;
            const QWidget* fieldWidget = Widget(*field);
            const auto* label = qobject_cast<const QLabel*>(Widget(*field->Label));
            const QRect fieldBox(fieldWidget->mapTo(Window(*form), QPoint()), fieldWidget->size());
            const QRect labelBox(label->mapTo(Window(*form), QPoint()), label->size());
            // A label above its field is skipped: with a field from y 100 to 119, a label centred
            // at 110 counts, one at 90 does not.
            const bool beside = labelBox.right() < fieldBox.left() &&
                                labelBox.center().y() >= fieldBox.top() &&
                                labelBox.center().y() <= fieldBox.bottom();
            if (!beside) continue;
            const QRectF text = test::LabelText(*label)->translated(labelBox.topLeft());
            // QRectF keeps the half pixel that QRect::center drops: top 100 and height 21 give
            // 110.5, not 110.
            EXPECT_NEAR(text.center().y(), QRectF(fieldBox).center().y(), 0.75)
                << form->Caption << ": " << field->Label->Name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowLook,
                         testing::Values(DesktopFont{"DesktopDefault", "", 0},
                                         DesktopFont{"TwiceTheSize", "", 18},
                                         DesktopFont{"Serif", "DejaVu Serif", 10},
                                         DesktopFont{"Narrow", "Nimbus Sans Narrow", 11}),
                         [](const testing::TestParamInfo<DesktopFont>& font) {
                             return font.param.name;
                         });

}  // namespace
}  // namespace brevolt
