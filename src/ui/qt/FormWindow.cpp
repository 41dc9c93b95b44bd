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

void FormWindow::paintEvent(QPaintEvent*) {
    if (!form_.look.border) return;
    QPainter painter(this);
    const int w = form_.look.borderWidth;
    painter.setPen(OutlinePen(*form_.look.border, w, form_.look.borderStyle));
    painter.drawRect(QRectF(w / 2.0, w / 2.0, width() - w, height() - w));
}

}  // namespace brevolt
