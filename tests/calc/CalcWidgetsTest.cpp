#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "CalcSession.h"
#include "calc/Calculators.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt {
namespace {

// The calculators in real widgets on the offscreen platform, driven by keys and clicks.
class CalcWidgets : public testing::Test {
  protected:
    CalcWidgets() {
        host.Attach(windows);
        RegisterCalculators(windows, settings, separators);
    }

    template <class T>
    T& Open() {
        windows.Show<T>();
        T& form = *windows.Find<T>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(form)));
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
    Settings settings = test::DefaultSettings();
    Separators separators;
    WindowRegistry windows{host};
};

TEST_F(CalcWidgets, VideoBitrateFollowsTypingPicksAndTheAdvancedDialog) {
    BitrateCalc& video = Open<BitrateCalc>();
    EXPECT_EQ(Shown(video.Result), "759");

    Retype(video.MLength, "90");
    EXPECT_EQ(Shown(video.Result), "858");
    EXPECT_EQ(Shown(video.Time2), "30");
    EXPECT_EQ(settings.MovieLength, 90);

    auto* capacity = Widget<QComboBox>(video.Capacity);
    QTest::mouseClick(capacity->lineEdit(), Qt::LeftButton);
    QTest::keyClick(capacity, Qt::Key_Down);
    QTest::keyClick(capacity, Qt::Key_Down);
    EXPECT_EQ(capacity->currentText(), "700");
    EXPECT_EQ(settings.CDCapacity, 700);
    EXPECT_EQ(Shown(video.Result), "934");

    Press(video.AdvancedButton);
    Advanced& dialog = *windows.Find<Advanced>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(dialog)));
    Choose(dialog.InterlOpt[1]);
    EXPECT_TRUE(Widget(dialog.Itime)->isEnabled());
    EXPECT_FALSE(Widget(dialog.Iframe1)->isEnabled());
    Press(dialog.OkButton);
    EXPECT_EQ(windows.Find<Advanced>(), nullptr);
    EXPECT_EQ(Shown(video.Interl), "ON");
    EXPECT_EQ(Shown(video.Result), "933");
}

TEST_F(CalcWidgets, AudioBitrateFollowsTheSizesAndTheAdvancedDialog) {
    AudioCalc& audio = Open<AudioCalc>();
    EXPECT_EQ(Shown(audio.Qual), "128kbps (Good)");

    Retype(audio.Source, "500");
    EXPECT_EQ(Shown(audio.Result), "205");
    EXPECT_EQ(Shown(audio.Qual), "192kbps (Excellent)");
    EXPECT_EQ(settings.VideoOnlySize, 500);

    Press(audio.AdvancedButton);
    Advanced& dialog = *windows.Find<Advanced>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(dialog)));
    Choose(dialog.InterlOpt[2]);
    Press(dialog.OkButton);
    EXPECT_EQ(Shown(audio.Interl), "ON");
    EXPECT_EQ(Shown(audio.Result), "200");
    EXPECT_EQ(settings.VideoSystem, 0);
}

}  // namespace
}  // namespace brevolt
