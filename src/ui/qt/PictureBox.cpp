#include "ui/qt/PictureBox.h"

#include <QPainter>
#include <algorithm>

namespace brevolt {

// Drawn scaled at each paint, in bands of fewer rows than make Qt spread a scaled drawing over
// worker threads (96 device pixels), and without the second full-size copy and the scaled one that
// QLabel keeps.
void PictureBox::paintEvent(QPaintEvent*) {
    constexpr double Band = 40;  // logical pixels, so also on a screen of twice the density
    const QPixmap picture = pixmap();
    const QRectF box = contentsRect();
    const double rowsPerRow = picture.height() / box.height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (double top = 0; top < box.height(); top += Band) {
        const double rows = std::min(Band, box.height() - top);
        painter.drawPixmap(QRectF(box.left(), box.top() + top, box.width(), rows), picture,
                           QRectF(0, top * rowsPerRow, picture.width(), rows * rowsPerRow));
    }
}

}  // namespace brevolt
