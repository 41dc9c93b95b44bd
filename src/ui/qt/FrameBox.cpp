// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/FrameBox.h"

#include <qdrawutil.h>

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace brevolt {

void FrameBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect caption =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    // Below the caption, where the style puts its own outline.
    const int top = title().isEmpty() ? 0 : caption.bottom() + 1;
    qDrawShadeRect(&painter, QRect(0, top, width(), height() - top), palette(), true);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace brevolt
