#pragma once

#include <QLineEdit>

namespace brevolt {

// A field's line of text that tells the edits of a key it is handling from those that come
// without one: the context menu's Paste, Cut, Delete and Undo, a drop, a middle-click paste.
class FieldEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    bool HandlingKey() const { return handlingKey_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A read-only field shows no caret: it shows its focus by a frame instead.
    void paintEvent(QPaintEvent* event) override;

  private:
    bool handlingKey_ = false;
};

}  // namespace brevolt
