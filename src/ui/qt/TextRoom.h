// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qnamespace.h>

#include <QRectF>
#include <QSizeF>
#include <QString>

class QFont;
class QPushButton;

namespace brevolt {

// How far a caption keeps from a border around it or a box beside it, in pixels.
int Clearance(const QFont& font);
// A box less the clearance of a caption in `font` at its sides and half of it at its top and
// bottom, where the line's ascent and descent already leave room around the letters.
QRectF InsetForText(const QRectF& box, const QFont& font);
// The size of a caption on one line; an ampersand marks a mnemonic and takes no room.
QSizeF LineSize(const QFont& font, const QString& text);
// The size of a caption broken at word boundaries into lines of at most `width` pixels; with
// `mnemonic`, an ampersand marks a mnemonic and takes no room.
QSizeF WrappedSize(const QFont& font, const QString& text, double width, Qt::Alignment align,
                   bool mnemonic = false);
// Where a push button's style draws its caption, less a clearance on each side from its bevel.
QRectF PushButtonRoom(const QPushButton& button);

}  // namespace brevolt
