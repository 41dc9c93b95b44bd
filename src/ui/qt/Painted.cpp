#include "ui/qt/Painted.h"

#include <QPainter>

namespace brevolt {

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QPen OutlinePen(const Rgb& color, int width, Stroke style) {
    QPen pen(ToQColor(color), width);
    pen.setStyle(style == Stroke::Dashed   ? Qt::DashLine
                 : style == Stroke::Dotted ? Qt::DotLine
                                           : Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

ShapeWidget::ShapeWidget(const Look& look, QWidget* parent) : QWidget(parent), look_(look) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(OutlinePen(look_.stroke.value_or(Rgb{}), look_.strokeWidth, look_.strokeStyle));
    if (look_.rule) {
        painter.drawLine(0, height() / 2, width(), height() / 2);
    } else {
        // The pen is centred on the path: inset by half its width to keep it all inside.
        const double w = look_.strokeWidth;
        painter.drawRect(QRectF(w / 2, w / 2, width() - w, height() - w));
    }
}

}  // namespace brevolt
