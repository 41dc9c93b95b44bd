// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/qt/FocusFrame.h"

namespace brevolt {

// The base class holds the plain caption while the marked one gives the shortcut and, at paint
// time, replaces the text in the style option. The focus frame goes on last, over what the style
// drew.
void CaptionButton::SetCaption(const QString& text, const QString& marked) {
    setText(text);
    // Set after the text, which would take its own mnemonic.
    setShortcut(QKeySequence::mnemonic(marked));
    // Only the repaint is skipped here: setText has already replaced the shortcut, so it had to be
    // set again.
    if (marked_ == marked) return;
    marked_ = marked;
    update();
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = marked_;
    painter.drawControl(QStyle::CE_PushButton, option);
    if (ShowsFocus(*this))
        PaintFocusFrame(painter,
                        style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this),
                        option.palette.color(QPalette::ButtonText));
}

}  // namespace brevolt
