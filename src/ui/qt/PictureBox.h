#pragma once

#include <QLabel>

namespace brevolt {

// A picture scaled to fill its box. Drawn scaled at each paint rather than kept as QLabel keeps it,
// in a second full-size copy and a scaled one, which for the splash would be megabytes.
class PictureBox : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace brevolt
