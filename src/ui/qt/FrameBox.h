// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace brevolt {

// A frame with its caption, drawn as an etched outline that the caption interrupts. The desktop
// style still places and draws the caption; only the outline is our own, since Fusion's is a
// picture, and reading it makes Qt load every image-format plugin and blend it on worker threads,
// which a first window should not pay for.
class FrameBox : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace brevolt
