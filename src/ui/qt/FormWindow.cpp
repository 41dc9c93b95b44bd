// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/FormWindow.h"

#include <QCloseEvent>
#include <QPainter>

#include "ui/Form.h"
#include "ui/qt/Painted.h"

namespace brevolt {

void FormWindow::closeEvent(QCloseEvent* event) {
    if (closing) return event->accept();
    event->ignore();
    closeRequested_();
}

// The outline in its colour made visible on the window's background.
void FormWindow::paintEvent(QPaintEvent*) {
    if (!form_.look.border) return;
    QPainter painter(this);
    const int w = form_.look.borderWidth;
    const Rgb border =
        Readable(*form_.look.border, ToRgb(palette().color(QPalette::Window)), VisibleOutline);
    painter.setPen(OutlinePen(border, w, form_.look.borderStyle));
    painter.drawRect(QRectF(w / 2.0, w / 2.0, width() - w, height() - w));
}

}  // namespace brevolt
