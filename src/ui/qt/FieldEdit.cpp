#include "ui/qt/FieldEdit.h"

#include <QPainter>

#include "ui/qt/FocusFrame.h"

namespace brevolt {

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    handlingKey_ = true;
    QLineEdit::keyPressEvent(event);
    handlingKey_ = false;
}

void FieldEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!isReadOnly() || !ShowsFocus(*this)) return;
    QPainter painter(this);
    const int inset = 2;
    PaintFocusFrame(painter, rect().adjusted(inset, inset, -inset, -inset),
                    palette().color(QPalette::Text));
}

}  // namespace brevolt
