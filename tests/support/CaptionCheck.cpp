// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionCheck.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace brevolt::test {
namespace {

// Font metrics are fractions of a pixel; rooms are whole pixels.
constexpr double Slack = 0.01;

// Equal edges count as inside, and each side may stick out by Slack: against an outer right edge
// of 50, 50.005 passes and 50.02 does not.
bool Inside(const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() - Slack && inner.top() >= outer.top() - Slack &&
           inner.right() <= outer.right() + Slack && inner.bottom() <= outer.bottom() + Slack;
}

// Rectangles that merely share an edge have a common part of no width or height, so they do not
// overlap.
bool Overlap(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > Slack && common.height() > Slack;
}

QString Shown(const QRectF& r) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// Such a label puts nothing but its text on the window, so others may cross the empty part of its
// box. Its neighbours are therefore compared with its text and not with its geometry.
bool Plain(const QLabel& label) {
    return label.frameWidth() == 0 && !label.autoFillBackground() && label.pixmap().isNull();
}

// Widgets that let the mouse through are passed over as neighbours and as contents of a frame.
// Run() still measures their own captions.
bool Decoration(const QWidget& widget) {
    return widget.testAttribute(Qt::WA_TransparentForMouseEvents);
}

// Serves one window and one Run(). The checks for each kind of widget add to result_, and those
// for labels and buttons also note in drawn_ where their text lies. CheckOverlaps() then compares
// those notes.
class Checker {
  public:
    // Keeps only a reference, so the window must outlive the checker.
    explicit Checker(const QWidget& window) : window_(window) {}

    // Nothing is reset at the start, so a second call on the same object would count and report
    // everything twice.
    CaptionCheck Run() {
        // The search goes through all levels, so widgets inside frames are found too, but the
        // window itself is not among them.
        for (const QWidget* widget : window_.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&window_)) continue;
            // The line edit inside an editable combo box is left out of the last branch, because
            // its combo box already counts as the field.
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                CheckLabel(*label);
            else if (const auto* button = qobject_cast<const QPushButton*>(widget))
                CheckButton(*button, QStyle::SE_PushButtonContents);
            else if (const auto* option = qobject_cast<const QRadioButton*>(widget))
                CheckButton(*option, QStyle::SE_RadioButtonContents);
            else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
                CheckFrame(*frame);
            else if (qobject_cast<const QComboBox*>(widget) ||
                     (qobject_cast<const QLineEdit*>(widget) &&
                      !qobject_cast<const QComboBox*>(widget->parentWidget())))
                CheckField(*widget);
        }
        // Has to follow the loop: a pair can be compared only once both of its texts are in
        // drawn_.
        CheckOverlaps();
        return result_;
    }

  private:
    // The three strings are filled in by one call to arg(), so a "%1" within a caption is not
    // taken for a placeholder.
    void Problem(const QWidget& widget, const QString& text, const QString& what) {
        result_.problems << QStringLiteral("%1 \"%2\": %3").arg(widget.objectName(), text, what);
    }

    // Where a caption's text is drawn, in its container's coordinates, for the overlap check.
    void Drawn(const QWidget& widget, const QRectF& text) {
        // Grouping by parent means that only siblings are compared, and adding the widget's
        // position brings their texts into the same coordinates.
        drawn_[widget.parentWidget()].emplace_back(&widget, text.translated(widget.pos()));
    }

    // No two captions of one container are drawn over each other.
    void CheckOverlaps() {
        // Starting j after i takes each pair once and never a text with itself. The map is ordered
        // by pointer, so the order of containers in the report may change between runs.
        for (const auto& [container, texts] : drawn_)
            for (std::size_t i = 0; i < texts.size(); ++i)
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    if (Overlap(texts[i].second, texts[j].second))
                        Problem(*texts[i].first, {},
                                "text overlaps the text of " + texts[j].first->objectName());
    }

    void CheckLabel(const QLabel& label) {
        // Labels that are empty, hold a picture or hold rich text give no rectangle, and are
        // neither counted nor checked.
        const std::optional<QRectF> text = LabelText(label);
        if (!text) return;
        ++result_.captions;
        Drawn(label, *text);
        const QString caption = label.text();
        const QRectF room = QRectF(label.contentsRect());
        if (!Inside(*text, room))
            Problem(label, caption, "text " + Shown(*text) + " outside its room " + Shown(room));
        if (const int frame = label.frameWidth(); frame > 0) {
            // With a frame of 1 on a label of 100x20, the text must stay within 2 to 98 across and
            // 2 to 18 down.
            const QRectF clear =
                QRectF(label.rect()).adjusted(frame + 1, frame + 1, -frame - 1, -frame - 1);
            if (!Inside(*text, clear)) Problem(label, caption, "text touches its own border");
        }
        const QWidget* parent = label.parentWidget();
        // From here on the text is in the parent's coordinates, the same as the parent's rect()
        // and the siblings' geometry().
        const QRectF placed = text->translated(label.pos());
        if (!qobject_cast<const QGroupBox*>(parent) && !Inside(placed, QRectF(parent->rect())))
            Problem(label, caption, "text cut by the window's edge");
        for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == &label || !sibling->isVisibleTo(&window_) || Decoration(*sibling))
                continue;
            CheckNeighbour(label, placed, *sibling);
        }
    }

    // A caption stays off what its neighbour draws, and a pixel inside a border around it.
    void CheckNeighbour(const QLabel& label, const QRectF& text, const QWidget& neighbour) {
        const auto* other = qobject_cast<const QLabel*>(&neighbour);
        if (other && Plain(*other)) {
            // Two plain labels that overlap can give three lines: one from each label's own check
            // and one from CheckOverlaps(). The number of problems is thus not the number of
            // faulty pairs.
            if (const auto theirs = LabelText(*other);
                theirs && Overlap(text, theirs->translated(other->pos())))
                Problem(label, label.text(), "text overlaps the text of " + other->objectName());
            return;
        }
        const QRectF box = QRectF(neighbour.geometry());
        const int border = other ? other->frameWidth() : 0;
        // The text's centre decides whether the bordered label encloses the caption or merely
        // stands beside it. An enclosed caption may lie over the box, but must keep a pixel inside
        // the border; any other may not touch the box's area at all.
        if (border > 0 && box.contains(text.center())) {
            if (!Inside(text, box.adjusted(border + 1, border + 1, -border - 1, -border - 1)))
                Problem(label, label.text(), "text touches the border of " + other->objectName());
        } else if (Overlap(text, box)) {
            Problem(label, label.text(), "text overlaps " + neighbour.objectName());
        }
    }

    void CheckButton(const QAbstractButton& button, QStyle::SubElement contents) {
        if (button.text().isEmpty()) return;
        ++result_.captions;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        // initFrom() knows only what every widget has. The push button's own features are added
        // because a style may leave a default or flat button a different room.
        if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
            if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
            if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
        }
        const QRectF room = button.style()->subElementRect(contents, &option, &button);
        // TextShowMnemonic keeps the "&" of a shortcut from being measured as a character.
        const QSizeF text = QFontMetricsF(button.font()).size(Qt::TextShowMnemonic, button.text());
        // A push button centres its caption; an option sets it after its round button.
        QRectF drawn(QPointF(), text);
        // In a room 100 wide, a text 40 wide spans 30 to 70 on a push button. For a radio button
        // the next line moves it to 0 to 40 and leaves its height in place.
        drawn.moveCenter(room.center());
        if (!qobject_cast<const QPushButton*>(&button)) drawn.moveLeft(room.left());
        Drawn(button, drawn);
        // Sizes are enough here, since the rectangle was placed by the room itself.
        if (text.width() > room.width() + Slack || text.height() > room.height() + Slack)
            Problem(button, button.text(),
                    QStringLiteral("text %1x%2 wider or higher than its room %3")
                        .arg(text.width(), 0, 'f', 1)
                        .arg(text.height(), 0, 'f', 1)
                        .arg(Shown(room)));
    }

    void CheckFrame(const QGroupBox& frame) {
        if (frame.title().isEmpty()) return;
        ++result_.captions;
        QStyleOptionGroupBox option;
        option.initFrom(&frame);
        option.text = frame.title();
        // initFrom() does not set the group box's own fields, and the style places the caption by
        // them.
        option.lineWidth = 1;
        option.textAlignment = frame.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRectF title = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, &frame);
        if (!Inside(title, QRectF(frame.rect())))
            Problem(frame, frame.title(), "caption " + Shown(title) + " outside its frame");
        // Texts keep inside the frame's lines; the other controls may reach its sides, but not
        // up into its caption.
        const QRectF contents = QRectF(frame.contentsRect());
        // Spans the frame's full width from the top of its contents to its bottom edge. For a
        // frame of 200x100 whose contents start at 18 it is 0,18 200x82.
        const QRectF below(0, contents.top(), frame.width(), frame.height() - contents.top());
        for (const QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(&window_) || Decoration(*child)) continue;
            QRectF ink = QRectF(child->geometry());
            QRectF room = below;
            // A plain label is judged by its text within the contents; any other child by its
            // whole geometry within the wider area below the caption.
            if (const auto* label = qobject_cast<const QLabel*>(child); label && Plain(*label)) {
                const auto text = LabelText(*label);
                if (!text) continue;
                ink = text->translated(label->pos());
                room = contents;
            }
            if (Overlap(ink, title) || !Inside(ink, room))
                Problem(frame, frame.title(),
                        child->objectName() + " at " + Shown(ink) + " not clear of the caption " +
                            "or outside " + Shown(room));
        }
    }

    void CheckField(const QWidget& field) {
        ++result_.captions;
        // Only the height is compared, so a long text in a narrow field is no problem here.
        if (field.minimumSizeHint().height() > field.height())
            Problem(field, {},
                    QStringLiteral("text line needs %1 px, the field is %2")
                        .arg(field.minimumSizeHint().height())
                        .arg(field.height()));
    }

    const QWidget& window_;
    CaptionCheck result_;
    // The key is the parent widget; each entry pairs a caption's widget with its text's rectangle
    // in that parent's coordinates.
    std::map<const QWidget*, std::vector<std::pair<const QWidget*, QRectF>>> drawn_;
};

}  // namespace

std::optional<QRectF> LabelText(const QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty() || !label.pixmap().isNull() || label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return std::nullopt;
    const int margin = label.margin();
    QRectF room = QRectF(label.contentsRect()).adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    // A negative indent on a framed label stands for half the width of an "x" less the margin, as
    // QLabel has it. With an "x" of 7 and a margin of 1 that is 7 / 2 - 1 = 2, in whole numbers.
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    const Qt::Alignment align = label.alignment();
    // The indent moves only the edges the text is aligned to, so centred text is left alone.
    if (indent > 0) {
        if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight) room.setRight(room.right() - indent);
        if (align & Qt::AlignTop) room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    // Without the wrap flag a wrapped sentence would be measured as one long line.
    const int flags = static_cast<int>(align) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // The result may be larger than the room when the text does not fit, which is how the callers
    // notice a cut caption.
    return QFontMetricsF(label.font()).boundingRect(room, flags, text);
}

CaptionCheck CheckCaptions(const QWidget& window) { return Checker(window).Run(); }

}  // namespace brevolt::test
