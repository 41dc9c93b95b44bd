// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>

#include "ui/qt/CaptionLabel.h"

namespace brevolt {

// A label that shows a result. Screen readers read its number as its value besides its text, so
// that a new result reaches them as a change of value, which they announce.
class ResultLabel final : public CaptionLabel {
  public:
    using CaptionLabel::CaptionLabel;
};

// The number a text begins with, read with the user's separators; none when it begins with none.
QVariant LeadingValue(const QString& text);

// Makes Qt describe every ResultLabel to screen readers as such; once for the program.
void InstallResultAccessibility();

// Tells screen readers that the label shows another result.
void AnnounceValue(ResultLabel& label);

}  // namespace brevolt
