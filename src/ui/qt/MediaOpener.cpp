// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/MediaOpener.h"

#include <QAction>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include "ui/qt/Translated.h"

namespace brevolt {
namespace {

// The dialog's first filter: what people convert and split, and their audio.
constexpr const char* MediaPatterns =
    "*.avi *.divx *.mkv *.mp4 *.m4v *.mov *.mpg *.mpeg *.vob *.ts *.m2ts *.webm *.ogm *.ogv "
    "*.wmv *.flv *.mp3 *.mp2 *.ac3 *.aac *.m4a *.wav *.ogg *.opus *.flac";

// Pixels between the busy status and the window's bottom right corner.
constexpr int StatusMargin = 8;

}  // namespace

MediaOpener::MediaOpener(QWidget& window, ProbeCommand command, FillForm fill)
    : window_(window), probe_(std::move(command)), fill_(std::move(fill)) {
    auto* open = new QAction(Translated("MediaOpener", "Open Media File…"), &window);
    open->setShortcut(QKeySequence::Open);
    open->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(open, &QAction::triggered, this, &MediaOpener::ChooseFile);
    window.addAction(open);
    // A right click where no control has a menu of its own offers it too.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    window.setAcceptDrops(true);

    status_ = new QLabel(&window);
    status_->setFrameStyle(QFrame::Box | QFrame::Plain);
    status_->setMargin(3);
    status_->setAutoFillBackground(true);
    QPalette palette = status_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    status_->setPalette(palette);
    status_->hide();
}

MediaOpener::~MediaOpener() = default;

QMessageBox* MediaOpener::Note() const { return note_; }

QFileDialog* MediaOpener::Dialog() const { return dialog_; }

std::optional<QString> MediaOpener::DraggedFile(const QMimeData& data) {
    for (const QUrl& url : data.urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return std::nullopt;
}

bool MediaOpener::TakeDrag(QEvent& event) {
    auto& drop = static_cast<QDropEvent&>(event);
    const std::optional<QString> file =
        drop.mimeData() ? DraggedFile(*drop.mimeData()) : std::nullopt;
    if (!file) return false;
    // The file is only read: it is copied from, never moved.
    if (drop.possibleActions() & Qt::CopyAction) {
        drop.setDropAction(Qt::CopyAction);
        drop.accept();
    } else {
        drop.acceptProposedAction();
    }
    if (event.type() == QEvent::Drop) Open(*file);
    return true;
}

void MediaOpener::ChooseFile() {
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    auto* dialog = new QFileDialog(&window_, Translated("MediaOpener", "Open Media File"), folder_);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(
        //: %1 is the list of file name patterns: *.avi *.mkv …
        {Translated("MediaOpener", "Media files (%1)").arg(QString::fromLatin1(MediaPatterns)),
         Translated("MediaOpener", "All files (*)")});
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
        folder_ = QFileInfo(file).absolutePath();
        Open(file);
    });
    dialog_ = dialog;
    dialog->open();
}

void MediaOpener::Open(const QString& file) {
    //: %1 is the file's name.
    status_->setText(Translated("MediaOpener", "Reading %1…").arg(QFileInfo(file).fileName()));
    status_->adjustSize();
    status_->move(window_.width() - status_->width() - StatusMargin,
                  window_.height() - status_->height() - StatusMargin);
    status_->raise();
    status_->show();
    window_.setCursor(Qt::BusyCursor);
    probe_.Start(file, [this](ProbeOutcome outcome) { Done(std::move(outcome)); });
}

void MediaOpener::Done(ProbeOutcome outcome) {
    status_->hide();
    window_.unsetCursor();
    QStringList said;
    if (!outcome.message.empty()) said << QString::fromStdString(outcome.message);
    if (outcome.facts)
        for (const std::string& note : fill_(*outcome.facts)) said << QString::fromStdString(note);
    if (!said.isEmpty()) ShowNote(said.join(QLatin1Char('\n')), !outcome.facts);
}

void MediaOpener::ShowNote(const QString& text, bool failed) {
    if (note_) note_->close();
    auto* note = new QMessageBox(failed ? QMessageBox::Warning : QMessageBox::Information,
                                 Translated("MediaOpener", "Open Media File"), text,
                                 QMessageBox::Ok, &window_);
    note->setWindowModality(Qt::NonModal);
    note->setAttribute(Qt::WA_DeleteOnClose);
    // The window keeps the focus: the note is read, not answered.
    note->setAttribute(Qt::WA_ShowWithoutActivating);
    note_ = note;
    // Below the window, or above it, where the screen has room: it then hides none of its fields.
    note->adjustSize();
    // Not shown yet, the note has no frame of its own: it is taken to get one like the window's.
    const QRect frame = window_.frameGeometry();
    const QMargins margins(
        window_.geometry().left() - frame.left(), window_.geometry().top() - frame.top(),
        frame.right() - window_.geometry().right(), frame.bottom() - window_.geometry().bottom());
    const QSize size = note->size().grownBy(margins);
    const QScreen* screen = window_.screen();
    for (const QPoint at : {QPoint(frame.left(), frame.bottom() + StatusMargin),
                            QPoint(frame.left(), frame.top() - StatusMargin - size.height())}) {
        if (screen && screen->availableGeometry().contains(QRect(at, size))) {
            note->move(at + QPoint(margins.left(), margins.top()));
            break;
        }
    }
    note->show();
}

}  // namespace brevolt
