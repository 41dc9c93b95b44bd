// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/qt/CaptionButton.h"

namespace brevolt {

// A push button that stays down while checked, and looks down in every desktop theme: sunk into
// the window, filled with the selection colour, its caption bold in the selection's text colour.
// Up, it is the theme's own push button.
class ToggleButton : public CaptionButton {
  public:
    explicit ToggleButton(QWidget* parent);
    // The caption's font while down.
    QFont DownFont() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace brevolt
