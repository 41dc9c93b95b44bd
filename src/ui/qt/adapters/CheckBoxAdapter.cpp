// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/TextRoom.h"
#include "ui/qt/ToggleButton.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

// A check box drawn as a push button that stays down while checked.
class CheckBoxAdapter final : public AdapterOf<ToggleButton> {
  public:
    // The value is written before the event is delivered, so a Click handler already reads the new
    // state. Qt emits clicked for a press but not for setChecked, so a state copied in by
    // PushState is not reported back as a click.
    CheckBoxAdapter(Control& control, const AdapterContext& context) : AdapterOf(control, context) {
        QObject::connect(&widget_, &QAbstractButton::clicked, &receiver_, [this](bool checked) {
            control_.Value = checked ? 1 : 0;
            host_.Deliver(control_, Event::Click);
        });
    }

    QRectF CaptionRoom() const override { return PushButtonRoom(widget_); }
    // Measured down, where the caption is widest.
    QSizeF CaptionSize(double) const override {
        return LineSize(widget_.DownFont(), widget_.text());
    }

  private:
    // Any value but 0 shows as checked. A control set to 2 appears down and keeps its 2 until a
    // click writes 0 or 1 over it.
    void PushState() override {
        const bool checked = control_.Value != 0;
        if (widget_.isChecked() != checked) widget_.setChecked(checked);
    }

    void PushText() override {
        const MarkedCaption caption = CaptionWithMnemonic();
        widget_.SetCaption(caption.text, caption.marked);
    }
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeCheckBoxAdapter(Control& control,
                                                    const AdapterContext& context) {
    return std::make_unique<CheckBoxAdapter>(control, context);
}

}  // namespace brevolt
