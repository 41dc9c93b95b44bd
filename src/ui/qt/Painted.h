#pragma once

#include <QColor>
#include <QPen>
#include <QWidget>

#include "ui/Control.h"

namespace brevolt {

QColor ToQColor(const Rgb& rgb);
QPen OutlinePen(const Rgb& color, int width, Stroke style);

// A drawn rectangle outline or horizontal rule; transparent to the mouse.
class ShapeWidget : public QWidget {
  public:
    ShapeWidget(const Look& look, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Look look_;
};

}  // namespace brevolt
