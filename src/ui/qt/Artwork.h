// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

namespace brevolt {

// One of the program's own PNG pictures, by name (":/art/<name>").
QPixmap LoadArtwork(const QString& name);

}  // namespace brevolt
