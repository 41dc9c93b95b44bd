// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/TextRoom.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace brevolt {

// A fifth of a line: three pixels for a desktop's usual font, and growing with it.
int Clearance(const QFont& font) {
    return std::max(1, static_cast<int>(std::lround(QFontMetricsF(font).height() / 5)));
}

QRectF InsetForText(const QRectF& box, const QFont& font) {
    const int clearance = Clearance(font);
    // Whole-number halving: a clearance of 3 leaves 1 above and below, so a box of 100 by 20
    // shrinks to 94 by 18.
    const int above = std::max(1, clearance / 2);
    return box.adjusted(clearance, above, -clearance, -above);
}

QSizeF LineSize(const QFont& font, const QString& text) {
    return QFontMetricsF(font).size(Qt::TextShowMnemonic, text);
}

QSizeF WrappedSize(const QFont& font, const QString& text, double width, Qt::Alignment align,
                   bool mnemonic) {
    // Tall enough that only the width limits the text.
    constexpr double Unbounded = 1e6;
    const int flags =
        static_cast<int>(align) | Qt::TextWordWrap | (mnemonic ? Qt::TextShowMnemonic : 0);
    // A word wider than `width` is not broken, so the size can come out wider than asked; callers
    // must compare both dimensions.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, Unbounded), flags, text).size();
}

QRectF PushButtonRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // initFrom copies only general widget state. The default flags are added by hand because some
    // styles reserve room for a default button's frame, which shrinks the contents.
    if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    const QRectF contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int clearance = Clearance(button.font());
    // Only the sides are cut; the height stays the style's own.
    return contents.adjusted(clearance, 0, -clearance, 0);
}

}  // namespace brevolt
