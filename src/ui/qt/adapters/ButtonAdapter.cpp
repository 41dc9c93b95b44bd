// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CaptionButton.h"
#include "ui/qt/TextRoom.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

// Ties a push button to its control: clicks go to the host as Click events, while captions come
// from the control through the base class's Push, which calls PushText only when the text or the
// mnemonic has changed.
class ButtonAdapter final : public AdapterOf<CaptionButton> {
  public:
    ButtonAdapter(Control& control, const AdapterContext& context) : AdapterOf(control, context) {
        // Enter presses the button that has the focus, as Space does.
        widget_.setAutoDefault(true);
        widget_.setDefault(static_cast<const Button&>(control).Default);
        // With receiver_ as the context, the connection ends when receiver_ is destroyed, so the
        // lambda cannot run on an adapter that is gone.
        QObject::connect(&widget_, &QAbstractButton::clicked, &receiver_,
                         [this] { host_.Deliver(control_, Event::Click); });
    }

    QRectF CaptionRoom() const override { return PushButtonRoom(widget_); }
    QSizeF CaptionSize(double) const override { return LineSize(widget_.font(), widget_.text()); }

  private:
    void PushText() override {
        const MarkedCaption caption = CaptionWithMnemonic();
        widget_.SetCaption(caption.text, caption.marked);
    }
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeButtonAdapter(Control& control, const AdapterContext& context) {
    return std::make_unique<ButtonAdapter>(control, context);
}

}  // namespace brevolt
