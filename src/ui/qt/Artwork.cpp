// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/Artwork.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

namespace brevolt {

namespace {

// On a high-density screen the picture drawn at twice the size ("splash@2x.png"), where there is
// one; on others the smaller one, which is faster to read.
QString ArtworkPath(const QString& name) {
    if (qApp->devicePixelRatio() > 1) {
        QString large = name;
        large.insert(large.lastIndexOf('.'), "@2x");
        if (QFile::exists(":/art/" + large)) return ":/art/" + large;
    }
    return ":/art/" + name;
}

}  // namespace

QPixmap LoadArtwork(const QString& name) {
    // Told the format and not to guess, Qt reads the picture with its own PNG reader; otherwise it
    // loads every image-format plugin (gif, ico, jpeg...) first, to ask each whether it reads PNG.
    QImageReader reader(ArtworkPath(name), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace brevolt
