// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <vector>

#include "CalcSession.h"
#include "RealCalculators.h"
#include "Timeouts.h"
#include "calc/Calculators.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/quick/QuickC.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt {
namespace {

using CalcWidgets = test::RealCalculators;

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(dialog), brevolt::test::Patience(5000)));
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(dialog), brevolt::test::Patience(5000)));
    Choose(dialog.InterlOpt[2]);
    Press(dialog.OkButton);
    EXPECT_EQ(Shown(audio.Interl), "ON");
    EXPECT_EQ(Shown(audio.Result), "200");
    EXPECT_EQ(settings.VideoSystem, 0);
}

TEST_F(CalcWidgets, AVISplitFollowsTypingAndTheOptions) {
    AVISplit& split = Open<AVISplit>();
    // 100 minutes at 25 frames per second are 150000 frames, and the first cut falls at half of
    // them.
    EXPECT_EQ(Shown(split.SetF[0]), "75000");
    EXPECT_FALSE(Widget(split.Size2)->isEnabled());
    // The third segment's boxes are hidden until the option for it is chosen, but they already
    // have their accessible names.
    EXPECT_FALSE(Widget(split.SetF[6])->isVisible());
    EXPECT_EQ(Widget(split.SetF[6])->accessibleName(), "Segment 3 first selection start");
    EXPECT_EQ(Widget(split.KeyFr)->accessibleDescription(), "Keyframes");

    Choose(split.Segs[1]);
    EXPECT_TRUE(Widget(split.SetF[6])->isVisible());
    EXPECT_TRUE(Widget(split.Size2)->isEnabled());
    EXPECT_FALSE(Widget(split.Size3)->isEnabled());
    EXPECT_EQ(Shown(split.Size3), "0");
    EXPECT_EQ(settings.SplitSegments, 1);

    // The ninth digit goes behind the decimal point and is cut away.
    Retype(split.Frames, "123456789");
    EXPECT_EQ(Shown(split.Frames), "12345678");
    // Half of 12345678 is 6172839, moved down to a keyframe: 24691 * 250 = 6172750. The whole film
    // holds 12345678 / 250 = 49382 full intervals.
    EXPECT_EQ(Shown(split.SetF[0]), "6172750");
    EXPECT_EQ(Shown(split.KeyFr), "49382");

    Retype(split.KeyFs, "150");
    EXPECT_EQ(Shown(split.KeyFs), "15");
    EXPECT_EQ(settings.KeyframeInterval, 15);

    Choose(split.System[2]);
    EXPECT_EQ(settings.VideoSystem, 2);
    // 15 seconds at 30 frames each make a keyframe interval of 450, so the cut falls to 13717 *
    // 450 = 6172650 and the film holds 27434 full intervals.
    EXPECT_EQ(Shown(split.SetF[0]), "6172650");
    EXPECT_EQ(Shown(split.SetF[4]), "12345300");
    EXPECT_EQ(Shown(split.KeyFr), "27434");
    // The time uses 29.97 instead: 12345678 / 29.97 = 411934.53 seconds.
    EXPECT_EQ(Shown(split.Time1) + ":" + Shown(split.Time2) + ":" + Shown(split.Time3),
              "114:25:34.53");
}

TEST_F(CalcWidgets, HDSpaceFollowsTheOptionsTheSizeAndTheAudioList) {
    HDCalc& hd = Open<HDCalc>();
    EXPECT_EQ(Shown(hd.Result), "1676");
    // By default the video is given as a bitrate and the audio is not the other kind, so the boxes
    // of the options not chosen are disabled.
    EXPECT_FALSE(Widget(hd.Video2)->isEnabled());
    EXPECT_FALSE(Widget(hd.MP2)->isEnabled());

    Choose(hd.Video[1]);
    EXPECT_TRUE(Widget(hd.Video2)->isEnabled());
    EXPECT_FALSE(Widget(hd.Video1)->isEnabled());
    Retype(hd.Video2, "600");
    // The video now takes the typed 600 MB; the other 1009 are the audio, which has not changed.
    EXPECT_EQ(Shown(hd.Result), "1609");
    EXPECT_EQ(settings.VideoOnlySize, 600);

    Choose(hd.Audio[2]);
    EXPECT_EQ(Shown(hd.Result), "764");
    auto* mp2 = Widget<QComboBox>(hd.MP2);
    ASSERT_TRUE(mp2->isEnabled());
    QTest::mouseClick(mp2->lineEdit(), Qt::LeftButton);
    QTest::keyClick(mp2, Qt::Key_Down);
    EXPECT_EQ(mp2->currentText(), "256");
    EXPECT_EQ(settings.HDOtherAudio, 256);
    // 256 kbps over 6000 seconds is 256 * 6000 / 8192 = 187.5 MB, so 787.5 in total, shown as 788.
    EXPECT_EQ(Shown(hd.Result), "788");
}

TEST_F(CalcWidgets, HDSpaceNamesItsFieldsForScreenReaders) {
    HDCalc& hd = Open<HDCalc>();
    // Asks the accessibility interface, as a screen reader would, so names that come from a label
    // count as well.
    const auto name = [this](const Control& control) {
        return QAccessible::queryAccessibleInterface(Widget(control))->text(QAccessible::Name);
    };
    EXPECT_EQ(name(hd.MLength), "Movie Length");
    EXPECT_EQ(name(hd.Video1), "Video bitrate (kbps)");
    EXPECT_EQ(name(hd.Video2), "Video size (MB)");
    EXPECT_EQ(name(hd.Video[1]), "Size (MB)");
    EXPECT_EQ(name(hd.Audio[2]), "Other (kbps):");
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Widget(hd.Result))->text(QAccessible::Description),
        "Hard Disk Space Required (MB)");

    // The combo box's label names it to screen readers, though the label itself is not seen;
    // Qt adds the frame around the box as a second label.
    const auto labels =
        QAccessible::queryAccessibleInterface(Widget(hd.MP2))->relations(QAccessible::Label);
    std::vector<std::string> names;
    for (const auto& [label, relation] : labels)
        names.push_back(label->text(QAccessible::Name).toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"Other audio bitrate (kbps)", "Audio"}));
    EXPECT_TRUE(Widget(hd.OtherAudioCaption)->isHidden());
}

TEST_F(CalcWidgets, QuickConverterFollowsTypingClicksAndTheSystem) {
    QuickC& quick = Open<QuickC>();
    EXPECT_EQ(Shown(quick.GB), "1");
    EXPECT_EQ(Shown(quick.Frames), "150000");
    EXPECT_TRUE(Widget<QRadioButton>(quick.System[0])->isChecked());
    const auto name = [this](const Control& control) {
        return QAccessible::queryAccessibleInterface(Widget(control))->text(QAccessible::Name);
    };
    EXPECT_EQ(name(quick.MB), "MB");
    EXPECT_EQ(name(quick.Time1), "Hours");
    EXPECT_EQ(name(quick.Min), "Length (min)");
    EXPECT_EQ(name(quick.System[1]), "NTSC 23.976");
    EXPECT_EQ(Widget<QLabel>(quick.MBUnit)->buddy(), Widget(quick.MB));

    // Typed over the selection: an emptied MB would read 0 at once.
    auto* mb = Widget<QLineEdit>(quick.MB);
    QTest::mouseClick(mb, Qt::LeftButton);
    mb->selectAll();
    QTest::keyClicks(mb, "700");
    EXPECT_EQ(Shown(quick.MB), "700");
    // 700 / 1024 GB and 700 * 1024 * 1024 bytes: the other sizes follow the one typed.
    EXPECT_EQ(Shown(quick.GB), "0.68359375");
    EXPECT_EQ(Shown(quick.B), "734003200");
    EXPECT_EQ(settings.QuickSizeMB, 700);

    Retype(quick.Min, "90.5");
    EXPECT_EQ(Shown(quick.Frames), "135750");
    EXPECT_EQ(Shown(quick.Time2), "30");
    EXPECT_EQ(Shown(quick.Time3), "30.00");

    Choose(quick.System[2]);
    // 90.5 * 60 * 29.97 = 162737.1, made a whole number of frames. The stored length is then
    // worked back from that count, so it ends slightly below 90.5.
    EXPECT_EQ(Shown(quick.Frames), "162737");
    EXPECT_EQ(settings.VideoSystem, 2);
    EXPECT_DOUBLE_EQ(settings.MovieLength, 162737 / 29.97 / 60);

    Retype(quick.Time2, "75");
    // 1:75:30 counts as 135.5 minutes at once; the boxes carry to 2:15 when a click elsewhere
    // takes the focus.
    EXPECT_EQ(Shown(quick.Min), "135.5");
    QTest::mouseClick(Widget(quick.KB), Qt::LeftButton);
    EXPECT_EQ(Shown(quick.Time1), "2");
    EXPECT_EQ(Shown(quick.Time2), "15");
}

// The menu that the next context menu opens: its action texts, and the one named run.
QStringList RunMenuOf(QWidget* widget, const QContextMenuEvent::Reason reason,
                      const QString& run = {}) {
    QStringList actions;
    // The sendEvent below does not return while a menu is open, so the reading is queued first and
    // runs inside the menu's own event loop.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        const auto name = [](const QAction* action) {
            // Strips the mnemonic marker and the shortcut that follows the tab, so the texts
            // compare as plain words.
            return action->text().remove('&').section('\t', 0, 0);
        };
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) actions << name(action);
        for (QAction* action : menu->actions())
            if (name(action) == run) action->trigger();
        // Ends the menu's event loop, so that sendEvent can return.
        menu->close();
    });
    QContextMenuEvent event(reason, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &event);
    // Without a menu, the look for one runs now, while `actions` is still there.
    QCoreApplication::processEvents();
    return actions;
}

// Sends the event that Qt sends when the pointer rests on a widget, so the test need not wait for
// the delay.
void Hover(QWidget* widget) {
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &event);
}

TEST_F(CalcWidgets, AResultShowsItsWorkingOnHoverAndCopiesIt) {
    BitrateCalc& video = Open<BitrateCalc>();
    QWidget* result = Widget(video.Result);
    Hover(result);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString tip = QToolTip::text();
    EXPECT_TRUE(tip.contains("Discs: 1 × 650 MB")) << tip.toStdString();
    // 650 * 8192 / 6000 is what the disc holds in kbps before the audio is taken off. Of this,
    // 759.47 is 86 percent and 128 is 14, the two widths in the bar.
    EXPECT_TRUE(tip.contains("887.47")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("Shown as <b>759</b>")) << tip.toStdString();
    // The bar: the video's share of the disc first, then the audio's.
    EXPECT_TRUE(tip.contains("<td width=\"86%\" bgcolor=")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("<td width=\"14%\" bgcolor=")) << tip.toStdString();
    QToolTip::hideText();

    // The text box keeps its own menu, with the working below it.
    QApplication::clipboard()->clear();
    const QStringList actions =
        RunMenuOf(result, QContextMenuEvent::Mouse, QStringLiteral("Copy Working"));
    EXPECT_TRUE(actions.contains("Copy")) << actions.join(", ").toStdString();
    EXPECT_EQ(actions.back(), "Copy Working");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), SheetText(video.Result.Working()));
    EXPECT_EQ(Shown(video.Result), "759");

    // An empty result says why.
    Retype(video.Extra, "600");
    // 600 MB of extras leave 50 MB, or 68.27 kbps, less than the 128 the audio needs, so there is
    // no bitrate.
    Hover(result);
    EXPECT_TRUE(QToolTip::text().contains("more than the 650 MB of the discs"));
    QToolTip::hideText();
}

TEST_F(CalcWidgets, TheContextMenuKeyShowsTheWorkingThenTheMenu) {
    HDCalc& hd = Open<HDCalc>();
    QWidget* result = Widget(hd.Result);
    // The key's effect depends on whether the tip is already up, so the test starts with none.
    QToolTip::hideText();
    EXPECT_TRUE(RunMenuOf(result, QContextMenuEvent::Keyboard).isEmpty());
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains("Video and audio"));

    // Pressed again, the key opens the menu; a label's menu has only the working.
    QApplication::clipboard()->clear();
    EXPECT_EQ(RunMenuOf(result, QContextMenuEvent::Keyboard, QStringLiteral("Copy Working")),
              QStringList{"Copy Working"});
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Hard-disk space\n"));

    // A field that is not a result has neither.
    QToolTip::hideText();
    Hover(Widget(hd.MLength));
    EXPECT_FALSE(QToolTip::isVisible());
}

// A box that only shows a result offers what an output offers; a field that is an input as well
// keeps its editing. Keys typed into a result reach its handlers and leave it as computed.
TEST_F(CalcWidgets, AResultBoxOffersCopyingButNoEditing) {
    struct Row {
        const char* name;
        std::function<const Control&()> open;
        bool result;
    };
    const std::vector<Row> rows = {
        {"the video bitrate", [this]() -> const Control& { return Open<BitrateCalc>().Result; },
         true},
        {"the audio bitrate", [this]() -> const Control& { return Open<AudioCalc>().Result; },
         true},
        {"an entry of the deletion table",
         [this]() -> const Control& { return Open<AVISplit>().SetF[1]; }, true},
        {"a size of the quick converter, which is an input too",
         [this]() -> const Control& { return Open<QuickC>().GB; }, false},
    };
    const QStringList copying{"Copy", "Select All", "Copy Working"};
    const QStringList editing{"Undo",  "Redo",   "Cut",        "Copy",
                              "Paste", "Delete", "Select All", "Copy Working"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* box = Widget<QLineEdit>(row.open());
        const QString computed = box->text();
        EXPECT_EQ(box->isReadOnly(), row.result);
        box->selectAll();
        EXPECT_EQ(RunMenuOf(box, QContextMenuEvent::Mouse, QStringLiteral("Delete")),
                  row.result ? copying : editing);
        EXPECT_EQ(box->text(), row.result ? computed : QString());

        box->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->window(), brevolt::test::Patience(5000)));
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_TRUE(box->hasFocus());
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, "12");
        QTest::keyClick(box, Qt::Key_Backspace);
        const QString typed = row.result ? computed : QStringLiteral("1");
        EXPECT_EQ(box->text(), typed);

        // Selected by keys and copied.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), typed);
    }
}

// Text that reaches a field without a key, from its menu or by a drop, is followed by KeyUp:
// the result follows at once, as it follows typing.
TEST_F(CalcWidgets, AnEditWithoutAKeyIsFollowedAtOnceByTheResult) {
    // A person's way in: a click into the field, then the whole text selected.
    const auto select = [this](const Control& field) {
        // A combo box keeps its text in an inner line edit, so a field may be either kind.
        auto* list = Widget<QComboBox>(field);
        QLineEdit* line = list ? list->lineEdit() : Widget<QLineEdit>(field);
        QTest::mouseClick(line, Qt::LeftButton);
        line->selectAll();
        return line;
    };
    const auto fromMenu = [select](const Control& field, const QString& action,
                                   const QString& clipboard = {}) {
        // Set before the menu opens, as Paste takes its text from there. Rows that do not paste
        // empty it, so their result cannot come from old text.
        QApplication::clipboard()->setText(clipboard);
        RunMenuOf(select(field), QContextMenuEvent::Mouse, action);
    };
    // Into the field emptied by Delete, where the text lands wherever it is dropped.
    const auto drop = [this, select](const Control& field, const QString& text) {
        QLineEdit* line = select(field);
        QTest::keyClick(host.WidgetOf(field), Qt::Key_Delete);
        QMimeData data;
        data.setText(text);
        // A drag arrives as enter, move and drop, in this order. The data lives on the stack here,
        // so it outlasts the three events that point to it.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(line, &enter);
        QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(line, &move);
        QDropEvent event(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(line, &event);
    };
    struct Row {
        const char* name;
        // The control belongs to an open window, so it must be read before that window is
        // unloaded.
        std::function<const Control&()> act;  // returns the result
        QString shown;
    };
    // The rows run in order on the same settings. The first leaves 90 minutes, which the second
    // needs for 700 * 8192 / 5400 - 128 = 933.93, and the third builds on both: 1061.93 - 224 =
    // 837.93.
    const std::vector<Row> rows = {
        {"Paste into the movie length from the menu",
         [&]() -> const Control& {
             BitrateCalc& video = Open<BitrateCalc>();
             fromMenu(video.MLength, "Paste", "90");
             return video.Result;
         },
         "858"},
        {"Paste into the CD capacity's list from the menu",
         [&]() -> const Control& {
             BitrateCalc& video = Open<BitrateCalc>();
             fromMenu(video.Capacity, "Paste", "700");
             return video.Result;
         },
         "934"},
        {"Drop text into the audio bitrate",
         [&]() -> const Control& {
             BitrateCalc& video = Open<BitrateCalc>();
             drop(video.Audio, "224");
             return video.Result;
         },
         "838"},
        {"Undo from the menu",
         [&]() -> const Control& {
             AudioCalc& audio = Open<AudioCalc>();
             Retype(audio.Target, "700");
             // Undo takes the 700 back to 650, so the result is again (650 - 550) * 8192 / 5400 =
             // 151.70; at 700 it would be 227.56.
             fromMenu(audio.Target, "Undo");
             return audio.Result;
         },
         "152"},
        {"Cut from the menu",
         [&]() -> const Control& {
             AudioCalc& audio = Open<AudioCalc>();
             // An emptied size leaves no result, unlike typed letters, which are replaced by 0.
             fromMenu(audio.Source, "Cut");
             return audio.Result;
         },
         ""},
        {"Delete from the menu",
         [&]() -> const Control& {
             HDCalc& hd = Open<HDCalc>();
             fromMenu(hd.MLength, "Delete");
             return hd.Result;
         },
         ""},
        {"Paste into a quick converter size from the menu with its working",
         [&]() -> const Control& {
             QuickC& quick = Open<QuickC>();
             fromMenu(quick.GB, "Paste", "2");
             return quick.MB;
         },
         "2048"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Control& result = row.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(result), row.shown);
        // Closes the row's window, so the next row opens a new one that starts from the settings.
        for (Form* form : windows.OpenForms()) windows.Unload(*form);
    }
}

}  // namespace
}  // namespace brevolt
