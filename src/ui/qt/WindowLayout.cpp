// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/WindowLayout.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "ui/Form.h"
#include "ui/qt/TextRoom.h"
#include "ui/qt/Twips.h"
#include "ui/qt/adapters/ControlAdapter.h"

namespace brevolt {
namespace {

// A scale that fits is found in a few rounds; a caption that can never fit stops the search.
constexpr int MaxRounds = 40;
constexpr double SmallestStep = 1.01;
constexpr double LargestStep = 1.25;
// The font's average character width stands for the layout's own font only roughly: a caption
// that needs a second line for a few percent of its width was drawn for one.
constexpr double LineTolerance = 1.05;

bool IsField(const Control& control) {
    return control.Kind == ControlKind::TextBox || control.Kind == ControlKind::ComboBox;
}

double Middle(const Place& place) { return place.top + place.height / 2.0; }

// How far a caption that names no field may stand from a field to belong to it: a few
// characters of the layout's font.
constexpr int BesideGap = 240;

// The field a caption sits beside in its layout, and on which side: in the same container, the
// caption's middle within the field's height, left or right of it; its own field, else the
// nearest one close by.
struct Beside {
    const Control* field = nullptr;
    bool right = false;  // the caption is right of the field
};

Beside FieldBeside(const Control& caption, const Form& form) {
    const Place& box = caption.Bounds;
    const double middle = Middle(box);
    Beside nearest;
    int nearestGap = BesideGap;
    for (const Control* field : form.Controls()) {
        if (!IsField(*field) || field->Container != caption.Container) continue;
        const Place& other = field->Bounds;
        const bool right = box.left >= other.left + other.width;
        const int gap =
            right ? box.left - (other.left + other.width) : other.left - (box.left + box.width);
        if (middle < other.top || middle > other.top + other.height || gap < 0) continue;
        if (field->Label == &caption) return {field, right};
        if (gap <= nearestGap) {
            nearest = {field, right};
            nearestGap = gap;
        }
    }
    return nearest;
}

// How far a caption's middle is from a field's, up or down.
double Offset(const Control& caption, const Control& field) {
    return std::abs(Middle(caption.Bounds) - Middle(field.Bounds));
}

double Area(const QRectF& r) { return std::max(0.0, r.width()) * std::max(0.0, r.height()); }

// What is left of `area` beside `taken`: the largest of the parts above, below, left and right.
QRectF Without(const QRectF& area, const QRectF& taken) {
    const QRectF common = area.intersected(taken);
    if (common.isEmpty()) return area;
    const QRectF parts[] = {
        QRectF(area.left(), area.top(), area.width(), common.top() - area.top()),
        QRectF(area.left(), common.bottom(), area.width(), area.bottom() - common.bottom()),
        QRectF(area.left(), area.top(), common.left() - area.left(), area.height()),
        QRectF(common.right(), area.top(), area.right() - common.right(), area.height()),
    };
    return *std::max_element(std::begin(parts), std::end(parts),
                             [](const QRectF& a, const QRectF& b) { return Area(a) < Area(b); });
}

// Whole pixels, each edge rounded; a room cut away entirely is left empty.
QRect Pixels(const QRectF& r) {
    const int left = static_cast<int>(std::lround(r.left()));
    const int top = static_cast<int>(std::lround(r.top()));
    return QRect(left, top, std::max(0, static_cast<int>(std::lround(r.right())) - left),
                 std::max(0, static_cast<int>(std::lround(r.bottom())) - top));
}

// How much a need outgrows what it has: above 1 when it does not fit. What it has grows with the
// scale; nothing at all is met by the largest step.
double Ratio(double need, double have) {
    if (need <= 0) return 0;
    return have > 0 ? need / have : LargestStep;
}

class Layout {
  public:
    Layout(QWidget& window, const Form& form,
           const std::vector<std::unique_ptr<ControlAdapter>>& adapters)
        : window_(window), form_(form) {
        // A field is the line of one caption on each side at most: the one nearest its middle.
        std::map<std::pair<const Control*, bool>, const Control*> captionOf;
        for (const auto& adapter : adapters) {
            const Control& control = adapter->Model();
            items_.push_back({adapter.get(), &control, nullptr, {}, 1});
            if (!PlainCaption(control) && control.Kind != ControlKind::OptionButton) continue;
            const Beside beside = FieldBeside(control, form);
            if (!beside.field) continue;
            const Control*& caption = captionOf[{beside.field, beside.right}];
            if (!caption || Offset(control, *beside.field) < Offset(*caption, *beside.field))
                caption = &control;
        }
        for (Item& item : items_) byControl_[item.control] = &item;
        for (const auto& [field, caption] : captionOf) byControl_.at(caption)->field = field.first;
    }

    void Run(const Twips& base) {
        Place(base);
        // How many lines each caption was drawn for, judged at the font's own scale.
        for (Item& item : items_)
            if (item.control->Kind == ControlKind::Label)
                item.lines = Lines(item, item.adapter->CaptionRoom().width() * LineTolerance);
        double factor = 1;
        for (int round = 0; round < MaxRounds; ++round) {
            const double overflow = Overflow();
            if (overflow <= 1) return;
            factor *= std::clamp(overflow, SmallestStep, LargestStep);
            Place(base.Scaled(factor));
        }
    }

  private:
    struct Item {
        ControlAdapter* adapter;
        const Control* control;
        const Control* field;  // the field it is centred on, if any
        QRectF box;            // in its container's coordinates
        int lines = 1;
    };

    static bool PlainCaption(const Control& control) {
        return control.Kind == ControlKind::Label && !control.Text.empty() &&
               !control.look.bordered && !control.look.background;
    }

    bool Shown(const Item& item) const { return item.control->Visible; }

    void Place(const Twips& twips) {
        window_.setFixedSize(twips.ToPixels(form_.Width), twips.ToPixels(form_.Height));
        for (Item& item : items_) item.box = QRectF(twips.ToPixels(item.control->Bounds));
        for (Item& item : items_) {
            if (!item.field) continue;
            const double middle = byControl_.at(item.field)->box.center().y();
            item.box.moveTop(std::round(middle - item.box.height() / 2));
        }
        // Rooms are cut from the boxes as placed so far, so that no caption's room depends on the
        // order in which the others were cut.
        std::vector<QRectF> rooms;
        for (const Item& item : items_)
            rooms.push_back(PlainCaption(*item.control) ? Room(item) : item.box);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            items_[i].box = rooms[i];
            items_[i].adapter->Widget()->setGeometry(Pixels(rooms[i]));
        }
    }

    // The inside of a control's container, in the container's coordinates.
    QRectF Inside(const Control* container) const {
        if (!container) return QRectF(QPointF(), QSizeF(window_.size()));
        const Item& frame = *byControl_.at(container);
        return QRectF(QRect(QPoint(), Pixels(frame.box).size())
                          .marginsRemoved(frame.adapter->Widget()->contentsMargins()));
    }

    // The part of a plain caption's box where its text shows whole: inside its container and off
    // the window's edge, inside a border around it by a clearance, off every solid neighbour;
    // centred on its field's line.
    QRectF Room(const Item& caption) const {
        const QFont& font = caption.adapter->Widget()->font();
        const Control* container = caption.control->Container;
        // A frame's contents keep their own margins; the window's edge is kept off as a border.
        const QRectF inside = container ? Inside(container) : InsetForText(Inside(nullptr), font);
        QRectF room = caption.box.intersected(inside);
        const double clearance = Clearance(font);
        for (const Item& other : items_) {
            if (&other == &caption || other.control->Container != caption.control->Container ||
                !Shown(other))
                continue;
            if (const int border = other.adapter->Border();
                border > 0 && other.box.contains(caption.box.center())) {
                const double keep = border + clearance;
                room = room.intersected(other.box.adjusted(keep, keep, -keep, -keep));
            } else if (other.adapter->Solid()) {
                room = Without(room, other.box);
            }
        }
        if (caption.field) {
            const double middle = byControl_.at(caption.field)->box.center().y();
            const double top =
                std::ceil(middle - std::min(middle - room.top(), room.bottom() - middle));
            room.setTop(top);
            room.setBottom(2 * middle - top);
        }
        return room;
    }

    int Lines(const Item& item, double width) const {
        const QSizeF size = item.adapter->CaptionSize(width);
        const double line = QFontMetricsF(item.adapter->Widget()->font()).lineSpacing();
        return std::max(1, static_cast<int>(std::lround(size.height() / line)));
    }

    // The narrowest width that sets a caption on as many lines as it was drawn for, found to a
    // fraction of a pixel between its room and its width on one line.
    double WidthFor(const Item& item, double room) const {
        double narrow = room;
        double wide = std::max(room, item.adapter->CaptionSize(1e6).width());
        for (int halving = 0; halving < 12; ++halving) {
            const double middle = (narrow + wide) / 2;
            (Lines(item, middle) > item.lines ? narrow : wide) = middle;
        }
        return wide;
    }

    // How far the worst caption is from fitting: 1 or less when every one fits.
    double Overflow() const {
        double worst = 0;
        for (const Item& item : items_) {
            if (!Shown(item)) continue;
            worst = std::max(worst, CaptionOverflow(item));
            if (item.control->Container && item.adapter->Solid())
                worst = std::max(worst, FrameOverflow(item));
        }
        return worst;
    }

    double CaptionOverflow(const Item& item) const {
        const QRectF room = item.adapter->CaptionRoom();
        if (room.isNull()) return 0;
        double width = room.width();
        // A caption that takes more lines than it was drawn for needs the width for fewer.
        if (item.control->Kind == ControlKind::Label && Lines(item, width) > item.lines)
            width = WidthFor(item, width);
        const QSizeF size = item.adapter->CaptionSize(width);
        return std::max(Ratio(size.width(), room.width()), Ratio(size.height(), room.height()));
    }

    // A control in a frame keeps below the frame's caption.
    double FrameOverflow(const Item& item) const {
        return Ratio(Inside(item.control->Container).top(), item.box.top());
    }

    QWidget& window_;
    const Form& form_;
    std::vector<Item> items_;
    std::map<const Control*, Item*> byControl_;
};

}  // namespace

void LayOutWindow(QWidget& window, const Form& form,
                  const std::vector<std::unique_ptr<ControlAdapter>>& adapters, const Twips& base) {
    Layout(window, form, adapters).Run(base);
}

}  // namespace brevolt
