// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/Twips.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace brevolt {
namespace {
// MS Sans Serif 8 at 96 dpi, the font the layouts were drawn with: 13 pixels high, characters 5
// wide on average.
constexpr double LayoutFontPixels = 13.0;
constexpr double LayoutCharPixels = 5.0;
constexpr double LayoutTwipsPerPixel = 15.0;
constexpr double LayoutFontPoints = 8.25;
}  // namespace

Twips::Twips(const QFont& font) {
    // Whichever of height and width grew more: where each window starts before it grows to fit
    // its captions.
    const QFontMetricsF metrics(font);
    const double scale = std::max(metrics.height() / LayoutFontPixels,
                                  metrics.averageCharWidth() / LayoutCharPixels);
    pixelsPerTwip_ = scale / LayoutTwipsPerPixel;
    pointScale_ = font.pointSizeF() > 0 ? font.pointSizeF() / LayoutFontPoints : scale;
}

Twips Twips::Scaled(double factor) const {
    Twips scaled = *this;
    scaled.pixelsPerTwip_ *= factor;
    return scaled;
}

int Twips::ToPixels(int twips) const {
    return static_cast<int>(std::lround(twips * pixelsPerTwip_));
}

QRect Twips::ToPixels(const Place& place) const {
    const int left = ToPixels(place.left);
    const int top = ToPixels(place.top);
    return QRect(QPoint(left, top), QPoint(ToPixels(place.left + place.width) - 1,
                                           ToPixels(place.top + place.height) - 1));
}

double Twips::PointSize(double layoutPoints) const { return layoutPoints * pointScale_; }

}  // namespace brevolt
