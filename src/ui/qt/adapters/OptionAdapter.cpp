// SPDX-License-Identifier: GPL-3.0-or-later
#include <QButtonGroup>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/qt/CaptionRadio.h"
#include "ui/qt/TextRoom.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

// An option button of its option array's group. The group stays exclusive, so that screen readers
// see option buttons, while the form decides which one is selected.
class OptionAdapter final : public AdapterOf<CaptionRadio> {
  public:
    OptionAdapter(Control& control, const AdapterContext& context) : AdapterOf(control, context) {
        if (context.group) context.group->addButton(&widget_);
        QObject::connect(&widget_, &QAbstractButton::toggled, &receiver_, [this](bool on) {
            if (!pushing_ && on) host_.Select(control_);
        });
    }

    QRectF CaptionRoom() const override {
        QStyleOptionButton option;
        option.initFrom(&widget_);
        option.text = widget_.text();
        return widget_.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &widget_);
    }
    QSizeF CaptionSize(double) const override { return LineSize(widget_.font(), widget_.text()); }

  private:
    void PushState() override {
        const bool checked = control_.Value != 0;
        if (widget_.isChecked() == checked) return;
        pushing_ = true;
        // An exclusive group cannot be left with nothing selected without letting go first.
        QButtonGroup* group = widget_.group();
        if (group && !checked) group->setExclusive(false);
        widget_.setChecked(checked);
        if (group && !checked) group->setExclusive(true);
        pushing_ = false;
    }

    void PushText() override {
        const MarkedCaption caption = CaptionWithMnemonic();
        widget_.SetCaption(caption.text, caption.marked);
    }

    bool pushing_ = false;  // set while the form's selection is copied in
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeOptionAdapter(Control& control, const AdapterContext& context) {
    return std::make_unique<OptionAdapter>(control, context);
}

}  // namespace brevolt
