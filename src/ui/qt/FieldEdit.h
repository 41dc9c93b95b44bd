// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace brevolt {

// A field's line of text that tells the edits of a key it is handling from those that come
// without one: the context menu's Paste, Cut, Delete and Undo, a drop, a middle-click paste.
class FieldEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    bool HandlingKey() const { return handlingKey_; }
    // What the numeric keypad's decimal key types: the user's decimal separator, as in a
    // desktop calculator, whatever the keyboard's layout puts on the key.
    void SetKeypadDecimal(const QString& decimal) { keypadDecimal_ = decimal; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A read-only field shows no caret: it shows its focus by a frame instead.
    void paintEvent(QPaintEvent* event) override;

  private:
    bool handlingKey_ = false;
    QString keypadDecimal_;
};

}  // namespace brevolt
