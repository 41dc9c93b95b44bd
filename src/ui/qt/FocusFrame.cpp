// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/FocusFrame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace brevolt {

// Decides from the focus and the window's keyboard attribute whether a control shows its focus,
// and draws the frame with the painter's state restored afterwards.
bool ShowsFocus(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void PaintFocusFrame(QPainter& painter, const QRect& around, const QColor& text) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(text, 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's size, hence the -1.
    painter.drawRect(around.adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace brevolt
