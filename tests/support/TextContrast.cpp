// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextContrast.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "CaptionCheck.h"
#include "ui/Contrast.h"

namespace brevolt::test {
namespace {

Rgb ToRgb(QRgb pixel) {
    return {static_cast<unsigned char>(qRed(pixel)), static_cast<unsigned char>(qGreen(pixel)),
            static_cast<unsigned char>(qBlue(pixel))};
}

double LeastFor(const QFont& font) {
    const QFontInfo info(font);
    const bool large = info.pointSizeF() >= 18 || (info.bold() && info.pointSizeF() >= 14);
    return large ? LargeTextContrast : TextContrast;
}

// Where the widget draws its text, in its own coordinates.
std::optional<QRectF> TextBox(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (!label->pixmap().isNull()) return QRectF(label->contentsRect());
        if (label->text().isEmpty()) return std::nullopt;
        // Rich text (a link) is measured over the whole of its box.
        return LabelText(*label).value_or(QRectF(label->contentsRect()));
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->text().isEmpty()) return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool push = qobject_cast<const QPushButton*>(button) != nullptr;
        const QRectF room = button->style()->subElementRect(
            push ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents, &option, button);
        QRectF text(QPointF(),
                    QFontMetricsF(button->font()).size(Qt::TextShowMnemonic, button->text()));
        text.moveCenter(room.center());
        if (!push) text.moveLeft(room.left());
        return text;
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        if (frame->title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return QRectF(frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxLabel, frame));
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
        if (field->text().isEmpty()) return std::nullopt;
        // The line of text inside the field's frame, across the whole field: nothing else is
        // drawn there.
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        const QRectF inside = QRectF(field->rect()).adjusted(frame + 1, frame, -frame - 1, -frame);
        QRectF line(inside.left(), 0, inside.width(), QFontMetricsF(field->font()).height());
        line.moveCenter(QPointF(line.center().x(), inside.center().y()));
        return line.intersected(inside);
    }
    return std::nullopt;
}

QString TextOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->pixmap().isNull() ? label->text() : QStringLiteral("(picture)");
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) return frame->title();
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) return field->text();
    return {};
}

QRgb MostCommon(const QImage& image, const QRect& box) {
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() <= most) continue;
        ground = count.key();
        most = count.value();
    }
    return ground;
}

// Text of one colour: its pixel that stands out most from the background is its own colour.
double OneColourContrast(const QImage& image, const QRect& box, QRgb ground) {
    double contrast = 1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            contrast = std::max(contrast, ContrastRatio(ToRgb(image.pixel(x, y)), ToRgb(ground)));
    return contrast;
}

// Text of several colours (a sentence with a link, a picture's lettering): each colour's edges
// blend it with the background, so its pixels lie on one line from the background's colour. The
// pixels are grouped by that line, each group read by the pixel of it farthest from the
// background, and the text reads as its least readable colour.
double ManyColoursContrast(const QImage& image, const QRect& box, QRgb ground) {
    constexpr double Ink = 24;         // nearer the background than this is the background's noise
    constexpr double SameLine = 0.97;  // the cosine of the angle between two pixels' lines
    struct Colour {
        std::array<double, 3> line;
        QRgb farthest;
        double distance;
        int pixels;
    };
    std::vector<Colour> colours;
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const std::array<double, 3> away = {double(qRed(pixel) - qRed(ground)),
                                                double(qGreen(pixel) - qGreen(ground)),
                                                double(qBlue(pixel) - qBlue(ground))};
            const double distance = std::hypot(away[0], away[1], away[2]);
            if (distance < Ink) continue;
            ++ink;
            const std::array<double, 3> line = {away[0] / distance, away[1] / distance,
                                                away[2] / distance};
            auto same = std::find_if(colours.begin(), colours.end(), [&](const Colour& c) {
                return c.line[0] * line[0] + c.line[1] * line[1] + c.line[2] * line[2] >= SameLine;
            });
            if (same == colours.end()) same = colours.insert(colours.end(), {line, pixel, 0, 0});
            ++same->pixels;
            if (distance > same->distance) {
                same->farthest = pixel;
                same->distance = distance;
            }
        }
    double contrast = 0;
    for (const Colour& colour : colours)
        // A few strays where two colours' edges meet are no colour of the text.
        if (colour.pixels * 50 >= ink)
            contrast =
                contrast == 0
                    ? ContrastRatio(ToRgb(colour.farthest), ToRgb(ground))
                    : std::min(contrast, ContrastRatio(ToRgb(colour.farthest), ToRgb(ground)));
    return std::max(contrast, 1.0);
}

}  // namespace

std::vector<TextReading> ReadTexts(QWidget& window) {
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double scale = image.devicePixelRatio();
    std::vector<TextReading> readings;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || !widget->isEnabled()) continue;
        const std::optional<QRectF> text = TextBox(*widget);
        if (!text) continue;
        const QRectF shown = text->intersected(QRectF(widget->rect()));
        const QRectF box = shown.translated(widget->mapTo(&window, QPointF()));
        const QRect pixels =
            QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect() & image.rect();
        if (pixels.isEmpty()) continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const bool picture = label && !label->pixmap().isNull();
        // A picture drawn on the window's background, or text that holds a link.
        const bool manyColours =
            (picture && label->pixmap().hasAlphaChannel()) ||
            (label && !picture && !LabelText(*label) && !label->text().isEmpty());
        const QRgb ground = MostCommon(image, pixels);
        const double contrast = manyColours ? ManyColoursContrast(image, pixels, ground)
                                            : OneColourContrast(image, pixels, ground);
        // A field inside a combo box is named by its combo box.
        const QWidget* named = widget->objectName().isEmpty() ? widget->parentWidget() : widget;
        readings.push_back({named->objectName(), TextOf(*widget), contrast,
                            picture ? TextContrast : LeastFor(widget->font())});
    }
    return readings;
}

QStringList Unreadable(const std::vector<TextReading>& readings) {
    QStringList lines;
    for (const TextReading& reading : readings)
        if (!reading.Readable())
            lines << QStringLiteral("%1 \"%2\": contrast %3, needs %4")
                         .arg(reading.control, reading.text)
                         .arg(reading.contrast, 0, 'f', 2)
                         .arg(reading.least, 0, 'g', 2);
    return lines;
}

}  // namespace brevolt::test
