// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CaptionRadio.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/qt/FocusFrame.h"

namespace brevolt {

// Splits the caption in two: the radio button's own text stays plain, while the marked one sets
// the shortcut and is swapped into the style option for drawing. Any focus frame is painted after
// the control, so that the style cannot cover it.
void CaptionRadio::SetCaption(const QString& text, const QString& marked) {
    setText(text);
    // Set after the text, which would take its own mnemonic.
    setShortcut(QKeySequence::mnemonic(marked));
    // An unchanged mark needs no repaint, but the shortcut above was reset by setText.
    if (marked_ == marked) return;
    marked_ = marked;
    update();
}

void CaptionRadio::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = marked_;
    painter.drawControl(QStyle::CE_RadioButton, option);
    if (ShowsFocus(*this))
        PaintFocusFrame(painter,
                        style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this),
                        option.palette.color(QPalette::WindowText));
}

}  // namespace brevolt
