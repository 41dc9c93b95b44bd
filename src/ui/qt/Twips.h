// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

#include "ui/Control.h"

namespace brevolt {

// Turns twips into logical pixels by the font in use: the layouts were drawn at 15 twips a pixel
// for a smaller font than today's desktops use, and a larger font grows every window with it.
class Twips {
  public:
    explicit Twips(const QFont& font);
    // The same layout drawn `factor` times as large, in the same fonts.
    Twips Scaled(double factor) const;
    int ToPixels(int twips) const;
    QRect ToPixels(const Place& place) const;
    // A point size given for the layout's own font, scaled the same way.
    double PointSize(double layoutPoints) const;

  private:
    double pixelsPerTwip_;
    double pointScale_;
};

}  // namespace brevolt
