// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace brevolt {

// A push button that draws its caption with the mnemonic's letter marked, while its text, which
// screen readers and its size read, stays the caption as written.
class CaptionButton : public QPushButton {
  public:
    explicit CaptionButton(QWidget* parent) : QPushButton(parent) {}
    // `text` with every "&" doubled; `marked` the same with the mnemonic's "&" before its letter.
    void SetCaption(const QString& text, const QString& marked);
    // The caption as drawn.
    const QString& Marked() const { return marked_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString marked_;
};

}  // namespace brevolt
