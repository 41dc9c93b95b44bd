#include "ui/qt/FitCaption.h"

#include <QFontMetricsF>
#include <QLabel>
#include <cmath>

namespace brevolt {

// Desktop fonts are wider than the layouts' own. A caption a little too long for one line is set
// a little smaller rather than broken; a longer one wraps, and is set smaller, down to three
// quarters of its size, until its lines fit the box. Measured by the font's metrics alone, and
// every size tried costs a font of its own, so few are tried.
void FitCaption(QLabel& label, const QFont& font) {
    const QRectF room = label.contentsRect();
    const QString text = label.text();
    const double full = font.pointSizeF();
    const auto sized = [&font](double points) {
        QFont size = font;
        size.setPointSizeF(points);
        return size;
    };
    const auto choose = [&label](const QFont& size) {
        if (label.font() != size) label.setFont(size);
    };

    if (text.isEmpty()) return choose(font);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    if (width <= room.width() && metrics.height() <= room.height()) return choose(font);
    // On one line the width shrinks with the size, so start from the size that should fit.
    for (double points = std::floor(full * room.width() / width * 4) / 4; points >= full * 0.85;
         points -= 0.25) {
        const QFontMetricsF smaller(sized(points));
        if (smaller.horizontalAdvance(text) <= room.width() && smaller.height() <= room.height())
            return choose(sized(points));
    }
    for (double points = full; points >= full * 0.75; points -= 0.25) {
        if (QFontMetricsF(sized(points)).boundingRect(room, Qt::TextWordWrap, text).height() <=
            room.height())
            return choose(sized(points));
    }
    // Nothing fits: the smallest shows the most.
    choose(sized(full * 0.75));
}

}  // namespace brevolt
