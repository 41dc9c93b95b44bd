// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/Painted.h"

#include <QPainter>

namespace brevolt {

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The alpha is dropped here; PictureReadableOn, which needs it, puts each pixel's own back
// afterwards.
Rgb ToRgb(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {static_cast<unsigned char>(rgb.red()), static_cast<unsigned char>(rgb.green()),
            static_cast<unsigned char>(rgb.blue())};
}

QColor ReadableOn(const Rgb& colour, const QColor& background, Legibility need) {
    return ToQColor(Readable(colour, ToRgb(background), need));
}

QPen OutlinePen(const Rgb& color, int width, Stroke style) {
    QPen pen(ToQColor(color), width);
    pen.setStyle(style == Stroke::Dashed   ? Qt::DashLine
                 : style == Stroke::Dotted ? Qt::DotLine
                                           : Qt::SolidLine);
    // Qt's default bevel join would cut off the corners of a thick rectangle outline.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

ShapeWidget::ShapeWidget(const Look& look, QWidget* parent) : QWidget(parent), look_(look) {
    // Clicks on the shape reach whatever lies beneath it, so a frame drawn around controls does
    // not block them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Worked out at each paint from the current palette, so a change of the desktop's colours
    // leaves no stale stroke; a look without a stroke starts from a default Rgb.
    const Rgb stroke = Readable(look_.stroke.value_or(Rgb{}),
                                ToRgb(palette().color(QPalette::Window)), VisibleOutline);
    painter.setPen(OutlinePen(stroke, look_.strokeWidth, look_.strokeStyle));
    if (look_.rule) {
        painter.drawLine(0, height() / 2, width(), height() / 2);
    } else {
        // The pen is centred on the path: inset by half its width to keep it all inside.
        const double w = look_.strokeWidth;
        // With a pen of 3 in a 100 by 40 widget, the path starts at 1.5 and measures 97 by 37, so
        // the ink spans exactly 0 to 100 and 0 to 40.
        painter.drawRect(QRectF(w / 2, w / 2, width() - w, height() - w));
    }
}

}  // namespace brevolt
