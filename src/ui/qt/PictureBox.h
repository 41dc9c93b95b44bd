#pragma once

#include <QLabel>

namespace brevolt {

// A picture scaled to fill its box.
class PictureBox : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace brevolt
