// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QLabel>

namespace brevolt {

// A label whose mnemonic, while it names a field (its buddy), takes the focus there. It draws its
// caption with the mnemonic's letter marked, while its text, which screen readers and its size
// read, stays the caption as written; and it shows when it has the focus, as a result does.
class CaptionLabel : public QLabel {
  public:
    explicit CaptionLabel(QWidget* parent) : QLabel(parent) {}
    // `text` as the label shows it; `marked` the same with the mnemonic's "&" before its letter.
    void SetCaption(const QString& text, const QString& marked);
    // Alt and the letter marked, none without one.
    const QKeySequence& Mnemonic() const { return mnemonic_; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Where QLabel sets its plain text: inside its margin and its indent, on the sides the
    // alignment gives for the text's direction.
    QRect TextRoom(Qt::Alignment align) const;
    void PaintMarked();

    QString marked_;
    QKeySequence mnemonic_;
    int shortcut_ = 0;
};

}  // namespace brevolt
