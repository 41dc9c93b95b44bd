// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/ToggleButton.h"

#include <qdrawutil.h>

#include <QPainter>

#include "ui/qt/FocusFrame.h"
#include "ui/qt/Painted.h"

namespace brevolt {
namespace {
constexpr int BevelWidth = 2;
}  // namespace

ToggleButton::ToggleButton(QWidget* parent) : CaptionButton(parent) { setCheckable(true); }

QFont ToggleButton::DownFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

// Themes draw a checked push button each their own way, some barely darker than an unchecked
// one; the down state is drawn here instead, from the palette alone: filled with the selection's
// colour, its caption in the selected text's, made as light or dark as it needs to read there.
void ToggleButton::paintEvent(QPaintEvent* event) {
    if (!isChecked()) return CaptionButton::paintEvent(event);
    QPainter painter(this);
    const QPalette& colours = palette();
    const QBrush fill = colours.brush(QPalette::Highlight);
    qDrawShadePanel(&painter, rect(), colours, true, BevelWidth, &fill);
    painter.setPen(
        ReadableOn(ToRgb(colours.color(QPalette::HighlightedText)), fill.color(), ReadableText));
    painter.setFont(DownFont());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, Marked());
    // A style's own focus frame may barely show on the selection colour; this one is in the
    // caption's colour.
    if (ShowsFocus(*this))
        PaintFocusFrame(
            painter,
            rect().adjusted(2 * BevelWidth, 2 * BevelWidth, -2 * BevelWidth, -2 * BevelWidth),
            colours.color(QPalette::HighlightedText));
}

}  // namespace brevolt
