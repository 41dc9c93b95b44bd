#pragma once

#include <QPixmap>
#include <QString>

namespace brevolt {

// One of the program's own PNG pictures, by name (":/art/<name>").
QPixmap LoadArtwork(const QString& name);

}  // namespace brevolt
