// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/FieldEdit.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/qt/FocusFrame.h"

namespace brevolt {

namespace {

// The keypad's decimal key: Period or Comma, by the keyboard's layout.
bool IsKeypadDecimal(const QKeyEvent& key) {
    return (key.modifiers() & Qt::KeypadModifier) &&
           (key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma);
}

}  // namespace

// The flag stays set while QLineEdit handles the key, so slots called directly by its edit signals
// see HandlingKey() as true.
void FieldEdit::keyPressEvent(QKeyEvent* event) {
    handlingKey_ = true;
    if (IsKeypadDecimal(*event) && !keypadDecimal_.isEmpty() && event->text() != keypadDecimal_) {
        // The event is copied with only its text changed: a keypad "." becomes "," when that is
        // the separator set. An empty separator leaves the key as it is.
        QKeyEvent typed(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(), keypadDecimal_,
                        event->isAutoRepeat(), static_cast<quint16>(event->count()),
                        event->device());
        QLineEdit::keyPressEvent(&typed);
        // Qt looks at the original event to decide whether the parent gets the key, so the copy's
        // answer is carried back.
        event->setAccepted(typed.isAccepted());
    } else {
        QLineEdit::keyPressEvent(event);
    }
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
