// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "FakeCalculators.h"
#include "Timeouts.h"
#include "app/AboutWin.h"
#include "app/DefaultW.h"
#include "app/MainProg.h"
#include "app/Program.h"
#include "app/WebUpdate.h"
#include "text/Tr.h"

namespace brevolt {
namespace {

// The real program, started past its splash, driven through its widgets.
class ShellWidgets : public testing::Test {
  protected:
    void SetUp() override {
        QFile::remove("Brevolt2.ini");
        program.Windows().Show<MainProg>();
        main = program.Windows().Find<MainProg>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program.Host().WindowOf(*main),
                                                 brevolt::test::Patience(5000)));
    }
    void Click(const Control& button) {
        auto* widget = qobject_cast<QAbstractButton*>(program.Host().WidgetOf(button));
        ASSERT_NE(widget, nullptr) << button.Name;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    static QByteArray SettingsFile() {
        QFile file("Brevolt2.ini");
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    Program program;
    MainProg* main = nullptr;
};

TEST_F(ShellWidgets, LoadDefaultsYesRewritesTheFileAndClosesTheQuestion) {
    const QByteArray defaults = SettingsFile();
    // Makes sure that there is a file to compare with: two failed reads would be equal as well.
    ASSERT_EQ(defaults.size(), 102);
    // Switches the button off, away from its default, so that the file saved next differs from the
    // defaults.
    Click(main->SaveOnExit);
    EXPECT_FALSE(
        qobject_cast<QPushButton*>(program.Host().WidgetOf(main->SaveOnExit))->isChecked());
    Click(main->SaveSettings);
    EXPECT_NE(SettingsFile(), defaults);

    Click(main->Defaults);
    DefaultW* question = program.Windows().Find<DefaultW>();
    ASSERT_NE(question, nullptr);
    // The answer closes the window, so question must not be used after this click.
    Click(question->YesButton);
    EXPECT_EQ(program.Windows().Find<DefaultW>(), nullptr);
    EXPECT_EQ(SettingsFile(), defaults);
    EXPECT_TRUE(qobject_cast<QPushButton*>(program.Host().WidgetOf(main->SaveOnExit))->isChecked());
}

// Escape answers No; Enter answers with the button that has the focus, Yes from the start.
TEST_F(ShellWidgets, TheLoadDefaultsQuestionIsAnsweredByKeys) {
    const QByteArray defaults = SettingsFile();
    Click(main->SaveOnExit);
    Click(main->SaveSettings);
    const QByteArray saved = SettingsFile();
    ASSERT_NE(saved, defaults);
    const auto ask = [this]() -> QWidget* {
        Click(main->Defaults);
        QWidget* question = program.Host().WindowOf(*program.Windows().Find<DefaultW>());
        EXPECT_TRUE(QTest::qWaitFor([question] { return QApplication::activeWindow() == question; },
                                    brevolt::test::Patience(5000)));
        return QApplication::focusWidget();
    };

    QTest::keyClick(ask(), Qt::Key_Escape);
    EXPECT_EQ(program.Windows().Find<DefaultW>(), nullptr);
    QWidget* focused = ask();
    QTest::keyClick(focused, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(program.Windows().Find<DefaultW>(), nullptr);
    EXPECT_EQ(SettingsFile(), saved);

    QTest::keyClick(ask(), Qt::Key_Enter);
    EXPECT_EQ(program.Windows().Find<DefaultW>(), nullptr);
    EXPECT_EQ(SettingsFile(), defaults);
}

TEST_F(ShellWidgets, TheUpdatePanelOpensFromAboutAndShowsTheUpdatePage) {
    Click(main->About);
    AboutWin* about = program.Windows().Find<AboutWin>();
    ASSERT_NE(about, nullptr);
    Click(about->WebUpdateBtn);
    WebUpdate* panel = program.Windows().Find<WebUpdate>();
    ASSERT_NE(panel, nullptr);
    QWidget* browser = program.Host().WidgetOf(panel->WebBrowser);
    ASSERT_NE(browser, nullptr);
    // Beside the tests there is no Qt WebEngine module: the page is offered as a link instead.
    auto* link = qobject_cast<QLabel*>(browser);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->text().contains(QString::fromStdString(panel->WebBrowser.Address)));
    // With this set the label opens the address itself instead of emitting linkActivated.
    EXPECT_TRUE(link->openExternalLinks());
}

// Beside the tests, and not installed: the sentence says that the panel is missing, with the link.
TEST_F(ShellWidgets, WithoutTheUpdatePanelModuleTheLinkSaysItIsNotInstalled) {
    // Set before About and the panel are opened, since the sentence expected below is the English
    // one.
    EnglishTexts english;
    Click(main->About);
    Click(program.Windows().Find<AboutWin>()->WebUpdateBtn);
    const WebUpdate* panel = program.Windows().Find<WebUpdate>();
    ASSERT_NE(panel, nullptr);
    auto* link = qobject_cast<QLabel*>(program.Host().WidgetOf(panel->WebBrowser));
    ASSERT_NE(link, nullptr);
    const QString address = QString::fromStdString(panel->WebBrowser.Address);
    EXPECT_EQ(link->accessibleDescription(),
              QString("The update panel is not installed: open %1 in your browser.").arg(address));
    // The pattern stops before the tag's closing bracket, so further attributes may follow the
    // address.
    EXPECT_TRUE(link->text().contains(QString("<a href=\"%1\"").arg(address)));
}

TEST(ShellWithoutCalculator, TheCalculatorButtonIsDisabledAndTellsWhyWhenThePointerRestsOnIt) {
    test::FakeCalculators none({});
    QFile::remove("Brevolt2.ini");
    Program program;
    program.Windows().Show<MainProg>();
    const MainProg& main = *program.Windows().Find<MainProg>();
    ASSERT_TRUE(
        QTest::qWaitForWindowExposed(program.Host().WindowOf(main), brevolt::test::Patience(5000)));
    QWidget* button = program.Host().WidgetOf(main.WinCalc);
    EXPECT_FALSE(button->isEnabled());

    const QPoint middle = button->rect().center();
    QHelpEvent rest(QEvent::ToolTip, middle, button->mapToGlobal(middle));
    QApplication::sendEvent(button, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), main.WinCalc.ToolTip);
    QToolTip::hideText();
}

}  // namespace
}  // namespace brevolt
