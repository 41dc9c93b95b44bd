// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

namespace brevolt {

// A radio button that draws its caption with the mnemonic's letter marked, while its text, which
// screen readers and its size read, stays the caption as written.
class CaptionRadio : public QRadioButton {
  public:
    explicit CaptionRadio(QWidget* parent) : QRadioButton(parent) {}
    // `text` with every "&" doubled; `marked` the same with the mnemonic's "&" before its letter.
    void SetCaption(const QString& text, const QString& marked);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString marked_;
};

}  // namespace brevolt
