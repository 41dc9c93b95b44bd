#include "ui/qt/Artwork.h"

#include <QImage>
#include <QImageReader>

namespace brevolt {

QPixmap LoadArtwork(const QString& name) {
    // Told the format and not to guess, Qt reads the picture with its own PNG reader; otherwise it
    // loads every image-format plugin (gif, ico, jpeg...) first, to ask each whether it reads PNG.
    QImageReader reader(":/art/" + name, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace brevolt
