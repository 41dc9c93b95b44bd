#include "ui/qt/PictureBox.h"

#include <QPainter>

namespace brevolt {

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect(), pixmap());
}

}  // namespace brevolt
