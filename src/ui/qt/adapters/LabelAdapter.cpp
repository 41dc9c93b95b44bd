#include <QLabel>

#include "ui/qt/FitCaption.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

class LabelAdapter final : public AdapterOf<QLabel> {
  public:
    LabelAdapter(Control& control, const AdapterContext& context) : AdapterOf(control, context) {
        widget_.setWordWrap(true);
        widget_.setAlignment(HorizontalAlignment(control.look.align) | Qt::AlignTop);
        if (control.look.bordered) widget_.setFrameShape(QFrame::Box);
        // A label that answers a click shows it by its pointer.
        if (context.form.Handles(control, Event::Click)) widget_.setCursor(Qt::PointingHandCursor);
    }

    bool ClicksOnRelease() const override { return true; }

  private:
    void PushText() override {
        widget_.setText(QString::fromStdString(control_.Text));
        FitCaption(widget_, Font());
    }
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeLabelAdapter(Control& control, const AdapterContext& context) {
    return std::make_unique<LabelAdapter>(control, context);
}

Qt::Alignment HorizontalAlignment(Align align) {
    switch (align) {
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace brevolt
