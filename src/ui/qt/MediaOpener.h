// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/qt/MediaProbe.h"

class QEvent;
class QFileDialog;
class QLabel;
class QMessageBox;
class QMimeData;
class QWidget;

namespace brevolt {

// What lets a form's window take a media file: Ctrl+O ("Open Media File…", also in the window's
// context menu) opens a file dialog, and a file dropped on the window is taken as it is. The probe
// reads it while the window shows that it is busy and goes on taking input; the form then fills
// what the file answers. What the form or the probe says of the file shows in a note that leaves
// the window free.
class MediaOpener final : public QObject {
  public:
    // Hands the facts to the form and returns what it says of them.
    using FillForm = std::function<std::vector<std::string>(const MediaFacts&)>;

    MediaOpener(QWidget& window, ProbeCommand command, FillForm fill);
    ~MediaOpener() override;

    // The local file a drag carries, or none.
    static std::optional<QString> DraggedFile(const QMimeData& data);
    // A drag entering, moving over or dropped on the window or one of its controls: taken when it
    // carries a file, which a drop then opens; anything else is left to the control.
    bool TakeDrag(QEvent& event);
    // The file dialog, window-modal without blocking the event loop.
    void ChooseFile();
    // Reads the file; a file still being read is given up.
    void Open(const QString& file);

    // What the window shows, for tests: the busy status while a file is read, the last note.
    QLabel* Status() const { return status_; }
    QMessageBox* Note() const;
    QFileDialog* Dialog() const;

  private:
    void Done(ProbeOutcome outcome);
    void ShowNote(const QString& text, bool failed);

    QWidget& window_;
    MediaProbe probe_;
    FillForm fill_;
    QLabel* status_ = nullptr;
    QPointer<QMessageBox> note_;
    QPointer<QFileDialog> dialog_;
    QString folder_;  // where the dialog opens: the last file's folder
};

}  // namespace brevolt
