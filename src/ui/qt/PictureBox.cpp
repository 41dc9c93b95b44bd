// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/PictureBox.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "ui/qt/Painted.h"

namespace brevolt {
namespace {

// Every colour of the picture, each kept with its own alpha, as it reads on the background: a
// lettering drawn dark for a light window comes out light on a dark one, in its own hues. The
// picture itself where all of it reads already.
QPixmap PictureReadableOn(const QPixmap& picture, const QColor& background) {
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const Rgb ground = ToRgb(background);
    QHash<QRgb, QRgb> readable;  // a picture has few colours: each is worked out once
    bool changed = false;
    const int width = image.width();
    const int height = image.height();
    // The first paint of every window waits for this: the see-through pixels, most of a heading,
    // are passed over, and a run of one colour is looked up once.
    QRgb last = 0;
    QRgb lastMade = 0;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) == 0) continue;
            const QRgb colour = row[x] | 0xff000000;
            if (colour != last || lastMade == 0) {
                auto found = readable.find(colour);
                if (found == readable.end()) {
                    const Rgb made = Readable(ToRgb(QColor(colour)), ground, ReadableText);
                    found = readable.insert(colour, qRgb(made.red, made.green, made.blue));
                    changed = changed || found.value() != colour;
                }
                last = colour;
                lastMade = found.value();
            }
            row[x] = (lastMade & 0x00ffffff) | (row[x] & 0xff000000);
        }
    }
    if (!changed) return picture;
    QPixmap shown = QPixmap::fromImage(image);
    shown.setDevicePixelRatio(picture.devicePixelRatio());
    return shown;
}

}  // namespace

const QPixmap& PictureBox::Shown() {
    const QPixmap picture = pixmap();
    if (!picture.hasAlphaChannel()) return shown_ = picture;
    const QColor background = palette().color(backgroundRole());
    if (shownPicture_ != picture.cacheKey() || shownOn_ != background) {
        shown_ = PictureReadableOn(picture, background);
        shownOn_ = background;
        shownPicture_ = picture.cacheKey();
    }
    return shown_;
}

// Drawn scaled at each paint, in bands of fewer rows than make Qt spread a scaled drawing over
// worker threads (96 device pixels), and without the second full-size copy and the scaled one that
// QLabel keeps.
void PictureBox::paintEvent(QPaintEvent*) {
    constexpr double Band = 40;  // logical pixels, so also on a screen of twice the density
    const QPixmap& picture = Shown();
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
