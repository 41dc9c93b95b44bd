// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CaptionLabel.h"

#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOption>

#include "ui/qt/FocusFrame.h"

namespace brevolt {

// Gives a label two captions: QLabel keeps the plain one, and the marked one supplies a shortcut
// and the drawing. The shortcut is grabbed by the label itself, comes back through event() and
// moves the focus to the buddy. Painting uses the marked caption only while there is a buddy and
// the two captions differ; otherwise QLabel draws.
void CaptionLabel::SetCaption(const QString& text, const QString& marked) {
    setText(text);
    if (marked_ == marked) return;
    marked_ = marked;
    if (shortcut_ != 0) releaseShortcut(shortcut_);
    mnemonic_ = marked == text ? QKeySequence() : QKeySequence::mnemonic(marked);
    shortcut_ = mnemonic_.isEmpty() ? 0 : grabShortcut(mnemonic_);
    update();
}

bool CaptionLabel::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && shortcut_ != 0 &&
        static_cast<QShortcutEvent*>(event)->shortcutId() == shortcut_) {
        // A shortcut that is ours is consumed even when no buddy can take the focus.
        if (QWidget* field = buddy(); field && field->focusPolicy() != Qt::NoFocus) {
            field->setFocus(Qt::ShortcutFocusReason);
            // ShowsFocus tests this attribute, so without it the field reached by the mnemonic
            // might show no focus frame.
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return true;
    }
    return QLabel::event(event);
}

QRect CaptionLabel::TextRoom(Qt::Alignment align) const {
    const int m = margin();
    QRect room = contentsRect().adjusted(m, m, -m, -m);
    int inset = indent();
    // A negative indent means automatic: with a frame, an "x" 8 pixels wide and a margin of 2, the
    // inset is 8 / 2 - 2 = 2. Without a frame it stays negative and the room is returned whole.
    if (inset < 0 && frameWidth() > 0) inset = fontMetrics().horizontalAdvance(u'x') / 2 - m;
    if (inset <= 0) return room;
    if (align & Qt::AlignLeft) room.setLeft(room.left() + inset);
    if (align & Qt::AlignRight) room.setRight(room.right() - inset);
    if (align & Qt::AlignTop) room.setTop(room.top() + inset);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - inset);
    return room;
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (buddy() && !marked_.isEmpty() && marked_ != text())
        PaintMarked();
    else
        QLabel::paintEvent(event);
    // PaintMarked's painter has ended by now, as a widget takes one painter at a time.
    if (ShowsFocus(*this)) {
        QPainter painter(this);
        PaintFocusFrame(painter, rect(), palette().color(foregroundRole()));
    }
}

// QLabel draws a plain caption with its buddy's mnemonic as here, from its text.
void CaptionLabel::PaintMarked() {
    QPainter painter(this);
    drawFrame(&painter);
    const bool rightToLeft = marked_.isRightToLeft();
    // Resolved to real sides first, so a left-aligned right-to-left caption has its indent taken
    // off the right edge.
    const Qt::Alignment align =
        QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    int flags = static_cast<int>(align) |
                (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight) |
                (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
    QStyleOption option;
    option.initFrom(this);
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, TextRoom(align), flags, option.palette, isEnabled(), marked_,
                          foregroundRole());
}

}  // namespace brevolt
