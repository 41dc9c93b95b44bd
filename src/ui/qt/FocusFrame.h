// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace brevolt {

// Whether the widget shows that it has the focus: it has it, and its window is being used from
// the keyboard (a Tab, a mnemonic, a dialog), as the styles' own focus frames are shown.
bool ShowsFocus(const QWidget& widget);

// The keyboard focus, drawn alike on every control in every style, over what the style draws: a
// dotted frame in the colour of the text it is drawn on, which stands out from its background as
// that text does, where the style's own colours may barely differ from it.
void PaintFocusFrame(QPainter& painter, const QRect& around, const QColor& text);

}  // namespace brevolt
