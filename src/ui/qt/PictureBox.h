// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>

namespace brevolt {

// A picture scaled to fill its box. Where it lets the background show through, its lettering is
// drawn readable on that background.
class PictureBox : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The picture as drawn on a background, kept until the background or the picture changes.
    const QPixmap& Shown();

    QPixmap shown_;
    QColor shownOn_;
    qint64 shownPicture_ = 0;
};

}  // namespace brevolt
