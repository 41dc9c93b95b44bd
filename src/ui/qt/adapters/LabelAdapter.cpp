// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CaptionLabel.h"
#include "ui/qt/ResultAccessible.h"
#include "ui/qt/TextRoom.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

// A caption, centred on its box's middle line; the layout gives a plain label only the part of
// its box where its text shows whole.
class LabelAdapter final : public AdapterOf<CaptionLabel> {
  public:
    LabelAdapter(Control& control, const AdapterContext& context)
        : AdapterOf(
              control,
              control.Working ? new ResultLabel(context.parent) : new CaptionLabel(context.parent),
              context),
          result_(dynamic_cast<ResultLabel*>(&widget_)) {
        widget_.setWordWrap(true);
        widget_.setAlignment(HorizontalAlignment(control.look.align) | Qt::AlignVCenter);
        if (control.look.bordered) {
            widget_.setFrameShape(QFrame::Box);
            widget_.setIndent(Clearance(widget_.font()));
        }
        // A result shown in a label is reached by Tab, so that its working can be asked for from
        // the keyboard; a click leaves the focus in the field, whose leaving runs its handlers.
        if (control.Working) widget_.setFocusPolicy(Qt::TabFocus);
        // A label that answers a click shows it by its pointer.
        if (context.form.Handles(control, Event::Click)) widget_.setCursor(Qt::PointingHandCursor);
    }

    bool ClicksOnRelease() const override { return true; }

    QRectF CaptionRoom() const override {
        if (widget_.text().isEmpty()) return {};
        const QRectF contents = widget_.contentsRect();
        // Text in a box of its own keeps off the box's edges.
        return Solid() ? InsetForText(contents, widget_.font()) : contents;
    }
    QSizeF CaptionSize(double width) const override {
        // A field's caption shows a doubled "&" as one.
        return WrappedSize(widget_.font(), widget_.text(), width, widget_.alignment(),
                           widget_.buddy() != nullptr);
    }
    int Border() const override { return control_.look.bordered ? widget_.frameWidth() : 0; }
    bool Solid() const override {
        return control_.look.bordered || control_.look.background.has_value();
    }

  private:
    // Only a field's caption takes "&" for a mnemonic; any other shows it as it is.
    void PushText() override {
        if (widget_.buddy()) {
            const MarkedCaption caption = CaptionWithMnemonic();
            widget_.SetCaption(caption.text, caption.marked);
        } else {
            widget_.SetCaption(Caption(), Caption());
        }
        if (result_) AnnounceValue(*result_);
    }

    ResultLabel* const result_;  // none for a label that is not a result
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeLabelAdapter(Control& control, const AdapterContext& context) {
    return std::make_unique<LabelAdapter>(control, context);
}

}  // namespace brevolt
