// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "ui/qt/FrameBox.h"
#include "ui/qt/TextRoom.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

// Shows a control as a group box with the control's caption as its title. PushText writes the
// title, and CaptionRoom and CaptionSize read it back from the widget, so both answer for the
// caption last pushed.
class FrameAdapter final : public AdapterOf<FrameBox> {
  public:
    FrameAdapter(Control& control, const AdapterContext& context) : AdapterOf(control, context) {}

    // The caption's line across the top, as far in from the right edge as it starts from the left.
    QRectF CaptionRoom() const override {
        if (widget_.title().isEmpty()) return {};
        QStyleOptionGroupBox option;
        // initFrom copies only what all widgets share, such as rectangle, state and font metrics;
        // the style places the label by the text, alignment and parts set below.
        option.initFrom(&widget_);
        option.text = widget_.title();
        option.lineWidth = 1;
        option.textAlignment = widget_.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = widget_.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                            QStyle::SC_GroupBoxLabel, &widget_);
        // The right margin mirrors the left but is at least the clearance: with a width of 200, a
        // title at 2 and a clearance of 5, the room is 200 - 2 - 5 = 193 wide.
        const int inset = std::max(title.left(), Clearance(widget_.font()));
        return QRectF(title.left(), title.top(), widget_.width() - title.left() - inset,
                      title.height());
    }
    // The offered width is not used, so a narrow frame gets the same size as a wide one.
    QSizeF CaptionSize(double) const override { return LineSize(widget_.font(), widget_.title()); }

  private:
    void PushText() override { widget_.setTitle(Caption()); }
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeFrameAdapter(Control& control, const AdapterContext& context) {
    return std::make_unique<FrameAdapter>(control, context);
}

}  // namespace brevolt
