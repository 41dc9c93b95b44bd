#include "ui/qt/FormWindow.h"

#include <QCloseEvent>
#include <QPainter>

#include "ui/Form.h"
#include "ui/qt/Painted.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt {

void FormWindow::closeEvent(QCloseEvent* event) {
    if (closingByHost) return event->accept();
    event->ignore();
    host_.CloseRequested(form_);
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (!form_.look.border) return;
    QPainter painter(this);
    const int w = form_.look.borderWidth;
    painter.setPen(OutlinePen(*form_.look.border, w, form_.look.borderStyle));
    painter.drawRect(QRectF(w / 2.0, w / 2.0, width() - w, height() - w));
}

}  // namespace brevolt
