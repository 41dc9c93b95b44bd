// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QStringList>
#include <optional>

class QLabel;
class QWidget;

namespace brevolt::test {

struct CaptionCheck {
    int captions = 0;      // how many texts were measured
    QStringList problems;  // one line for each text that is cut or touches another's edge
};

// Measures every caption and field text of a shown window with its own font's metrics against the
// room its widget gives it, by Qt's and the style's own account of where the text is drawn: a
// caption must fit that room, keep a pixel off its own border and off any border that encloses
// it, stay off its neighbours, and a frame's contents must stay below the frame's caption.
CaptionCheck CheckCaptions(const QWidget& window);

// Where a label draws its text, in its own coordinates, as QLabel lays it out; none for a label
// without plain text.
std::optional<QRectF> LabelText(const QLabel& label);

}  // namespace brevolt::test
