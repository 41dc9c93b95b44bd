// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "Timeouts.h"
#include "calc/Calculators.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/hdspace/HDCalc.h"
#include "calc/quick/QuickC.h"
#include "calc/video/BitrateCalc.h"
#include "settings/Settings.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/MediaOpener.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt {
namespace {

// What brevolt-calc probe says of a 100-minute movie of 700 MB at 25 frames/s, its keyframes
// 250 frames apart but for a first gap of 300: 12 s.
QString Answer(const char* frameRate = "25") {
    // The loop visits frame 0, then 300, 550 and so on up to 149800, which makes 600 keyframes. A
    // byte position is the frame number times 4893, because 734003200 bytes over 150000 frames
    // come to about 4893 a frame. The last keyframe so lands at 732971400, still inside the file.
    QStringList frames, bytes;
    for (qint64 frame = 0; frame < 150000; frame = frame == 0 ? 300 : frame + 250) {
        frames << QString::number(frame);
        bytes << QString::number(frame * 4893);
    }
    // The first arg fills both places marked %1, the next one %2, and the last call %3 and %4
    // together. Another frame rate leaves the 6000 s and the 150000 frames as they are.
    return QStringLiteral(R"({"size": 734003200, "duration": 6000, "durationFrom": "video",
        "video": {"codec": "mpeg4", "width": 640, "height": 480, "frameRate": %1,
                  "frameRateRational": "%1/1", "frames": 150000, "keyframes": %2,
                  "keyframeFrames": [%3], "keyframeBytes": [%4]},
        "audio": [{"codec": "mp3", "channels": 2, "sampleRate": 48000, "bitrate": 192000,
                   "bytes": 1}], "subtitles": [], "attachments": 0})")
        .arg(QString::fromLatin1(frameRate))
        .arg(frames.size())
        .arg(frames.join(QStringLiteral(", ")), bytes.join(QStringLiteral(", ")));
}

// The calculators in real widgets, reading media files through a stand-in for brevolt-calc.
class MediaWidgets : public testing::Test {
  protected:
    // movie.avi stays empty: the scripts that play the probe do not read it, so it has to exist
    // but its content has no effect.
    MediaWidgets() {
        host.Attach(windows);
        RegisterCalculators(windows, settings, separators);
        file = folder.filePath(QStringLiteral("movie.avi"));
        QFile movie(file);
        EXPECT_TRUE(movie.open(QIODevice::WriteOnly));
    }

    // brevolt-calc as a shell script that answers after a moment.
    void Probe(const QString& body) {
        // The script must be closed before it is used: closing writes out the buffered text, and
        // Linux refuses to run a file that is still open for writing. A newly created file has no
        // execute right, so it is added here. The 0.3 s pause leaves the tests time to look at the
        // window while it is reading. A second call overwrites the script at the same path.
        const QString path = folder.filePath(QStringLiteral("brevolt-calc"));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\nsleep 0.3\n" + body + "\n").toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        host.UseProbe({.program = path});
    }
    void Answering(const QString& answer = Answer()) {
        // The quotes around the first END keep the shell from expanding anything inside the JSON.
        Probe(QStringLiteral("cat <<'END'\n%1\nEND").arg(answer));
    }

    template <class T>
    T& Open() {
        windows.Show<T>();
        T& form = *windows.Find<T>();
        EXPECT_TRUE(
            QTest::qWaitForWindowActive(host.WindowOf(form), brevolt::test::Patience(5000)));
        return form;
    }
    QLineEdit* Edit(const Control& control) {
        QWidget* widget = host.WidgetOf(control);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
        return widget->findChild<QLineEdit*>();
    }
    QString Shown(const Control& control) { return Edit(control)->text(); }
    // Waits until the probe has answered and the window has taken the answer.
    bool Read(const Form& form) {
        return QTest::qWaitFor([&] { return !host.MediaOf(form)->Status()->isVisible(); },
                               brevolt::test::Patience(8000));
    }
    // A file dragged from a file manager onto a widget and dropped there.
    bool Drop(QWidget& target, const QMimeData& data) {
        const QPoint at = target.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&target, &drop);
        return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }

    QTemporaryDir folder;
    QString file;
    // The host is declared before the registry, which is built with a reference to it and is
    // destroyed first.
    QtWindowHost host;
    Settings settings = DefaultSettings();
    Separators separators;
    WindowRegistry windows{host};
};

TEST_F(MediaWidgets, CtrlOOpensTheDialogAndTheFileFillsTheSplitWindow) {
    Answering();
    AVISplit& split = Open<AVISplit>();
    QTest::mouseClick(Edit(split.Size1), Qt::LeftButton);
    QTest::keyClick(Edit(split.Size1), Qt::Key_O, Qt::ControlModifier);
    MediaOpener& media = *host.MediaOf(split);
    QFileDialog* dialog = media.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Open Media File");
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    dialog->selectFile(file);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
    EXPECT_FALSE(dialog->isVisible());

    EXPECT_TRUE(media.Status()->isVisible());
    EXPECT_EQ(media.Status()->text(), "Reading movie.avi…");
    EXPECT_EQ(host.WindowOf(split)->cursor().shape(), Qt::BusyCursor);
    ASSERT_TRUE(Read(split));
    EXPECT_EQ(host.WindowOf(split)->cursor().shape(), Qt::ArrowCursor);
    // 734003200 bytes / 1048576 = 700 MB.
    EXPECT_EQ(Shown(split.AVIsize), "700");
    EXPECT_EQ(Shown(split.Frames), "150000");
    // The longest gap counts, the first one: 300 frames / 25 = 12 s. The later gaps of 250 frames
    // last 10 s.
    EXPECT_EQ(Shown(split.KeyFs), "12");
    EXPECT_EQ(Shown(split.SetF[0]), "139200");
    EXPECT_EQ(settings.KeyframeInterval, 12);
    EXPECT_EQ(media.Note(), nullptr) << "a file the window takes whole says nothing";
    EXPECT_EQ(host.WindowOf(split)->focusWidget(), Edit(split.Size1)) << "the focus stays";
}

TEST_F(MediaWidgets, AFileDroppedOnAFieldOrTheWindowIsTheWindowsAndTextStaysTheFields) {
    Answering();
    BitrateCalc& video = Open<BitrateCalc>();
    QMimeData movie;
    // The drag carries the file both as a URL and as text, so a field that took plain text would
    // have something to insert.
    movie.setUrls({QUrl::fromLocalFile(file)});
    movie.setText(file);
    EXPECT_TRUE(Drop(*Edit(video.Extra), movie));
    ASSERT_TRUE(Read(video));
    EXPECT_EQ(Shown(video.MLength), "100");
    // 192000 bits/s / 1024 = 187.5.
    EXPECT_EQ(Edit(video.Audio)->text(), "187.5");
    EXPECT_EQ(Shown(video.Extra), "0") << "the field took no text from the drop";
    EXPECT_EQ(settings.AudioBitrate, 187.5);

    // 5400 s are 90 minutes, or 1 hour and 30 minutes, so a second file replaces what the first
    // one filled in.
    Answering(Answer().replace(QStringLiteral("\"duration\": 6000"),
                               QStringLiteral("\"duration\": 5400")));
    EXPECT_TRUE(Drop(*host.WindowOf(video), movie));
    ASSERT_TRUE(Read(video));
    EXPECT_EQ(Shown(video.MLength), "90");
    EXPECT_EQ(Shown(video.Time2), "30");

    QMimeData words;
    words.setText(QStringLiteral("5"));
    EXPECT_FALSE(Drop(*host.WindowOf(video), words)) << "the window takes files only";
}

TEST_F(MediaWidgets, TheWindowTakesInputWhileTheFileIsRead) {
    Answering();
    QuickC& quick = Open<QuickC>();
    host.MediaOf(quick)->Open(file);
    QLineEdit* min = Edit(quick.Min);
    QTest::mouseClick(min, Qt::LeftButton);
    min->selectAll();
    QTest::keyClicks(min, QStringLiteral("30"));
    // 30 min x 60 x 25 frames/s = 45000. The answer then overwrites the typed length with its own
    // 100 minutes.
    EXPECT_EQ(Shown(quick.Frames), "45000") << "typed while the probe runs";
    ASSERT_TRUE(Read(quick));
    EXPECT_EQ(Shown(quick.B), "734003200");
    EXPECT_EQ(Shown(quick.Min), "100");
    EXPECT_EQ(Shown(quick.Frames), "150000");
}

TEST_F(MediaWidgets, AFailureIsSaidInANoteThatLeavesTheWindowFreeAndChangesNothing) {
    struct Case {
        const char* name;
        bool probe;
        QString body;
        QString note;
    };
    const std::vector<Case> cases = {
        {"the probe's refusal", true,
         QStringLiteral("echo 'movie.avi: not a media file' >&2; exit 2"),
         QStringLiteral("movie.avi: not a media file")},
        {"garbage", true, QStringLiteral("echo garbage"),
         QStringLiteral("brevolt-calc's answer about movie.avi could not be read: nothing was "
                        "changed.")},
        {"no brevolt-calc", false, {}, {}},
    };
    // The rounds share one fixture, so each has to end with default settings and the window
    // unloaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.probe)
            Probe(c.body);
        else
            host.UseProbe({.program = folder.filePath(QStringLiteral("missing/brevolt-calc"))});
        HDCalc& hd = Open<HDCalc>();
        MediaOpener& media = *host.MediaOf(hd);
        media.Open(file);
        ASSERT_TRUE(Read(hd));
        QMessageBox* note = media.Note();
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_FALSE(note->isModal());
        EXPECT_EQ(note->icon(), QMessageBox::Warning);
        if (c.probe)
            EXPECT_EQ(note->text(), c.note);
        else
            EXPECT_TRUE(
                note->text().startsWith("brevolt-calc, which reads media files, is not "
                                        "beside this program"))
                << note->text().toStdString();
        EXPECT_EQ(Shown(hd.MLength), "100");
        EXPECT_EQ(settings, DefaultSettings());
        // The window goes on as before.
        QTest::mouseClick(Edit(hd.MLength), Qt::LeftButton);
        // End puts the cursor behind the 100, so that the typed 0 makes it 1000.
        QTest::keyClick(Edit(hd.MLength), Qt::Key_End);
        QTest::keyClick(Edit(hd.MLength), Qt::Key_0);
        EXPECT_EQ(settings.MovieLength, 1000);
        settings = DefaultSettings();
        windows.Unload(hd);
    }
}

TEST_F(MediaWidgets, WhatTheWindowLeavesIsSaidInANote) {
    // 30 is close to 29.97 but must not be taken for it. The rest of the answer is still used,
    // which is why the note informs and does not warn.
    Answering(Answer("30"));
    AVISplit& split = Open<AVISplit>();
    host.MediaOf(split)->Open(file);
    ASSERT_TRUE(Read(split));
    QMessageBox* note = host.MediaOf(split)->Note();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->icon(), QMessageBox::Information);
    EXPECT_EQ(note->text(),
              "The file's frame rate, 30 frames/s, is none of the video systems: the system stays "
              "as it is.");
    EXPECT_EQ(Shown(split.Frames), "150000");
}

}  // namespace
}  // namespace brevolt
