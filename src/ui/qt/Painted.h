// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPen>
#include <QWidget>

#include "ui/Contrast.h"
#include "ui/Control.h"

namespace brevolt {

QColor ToQColor(const Rgb& rgb);
Rgb ToRgb(const QColor& colour);
// A given colour as it is drawn on the background: itself where it reads there, else of its hue at
// the lightness that does (see Readable).
QColor ReadableOn(const Rgb& colour, const QColor& background, Legibility need);
QPen OutlinePen(const Rgb& color, int width, Stroke style);

// A drawn rectangle outline or horizontal rule, in its colour made visible on the background it is
// drawn on; transparent to the mouse.
class ShapeWidget : public QWidget {
  public:
    ShapeWidget(const Look& look, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Look look_;
};

}  // namespace brevolt
