#include <QLabel>

#include "ui/qt/FitCaption.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

class LabelAdapter final : public ControlAdapter {
  public:
    LabelAdapter(Control& control, const AdapterContext& context)
        : LabelAdapter(control, new QLabel(context.parent), context) {}

    bool ClicksOnRelease() const override { return true; }

  private:
    LabelAdapter(Control& control, QLabel* label, const AdapterContext& context)
        : ControlAdapter(control, label, context), label_(*label) {
        label->setWordWrap(true);
        label->setAlignment(HorizontalAlignment(control.look.align) | Qt::AlignTop);
        if (control.look.bordered) label->setFrameShape(QFrame::Box);
        // A label that answers a click shows it by its pointer.
        if (context.form.Handles(control, Event::Click)) label->setCursor(Qt::PointingHandCursor);
    }

    void PushText() override {
        label_.setText(QString::fromStdString(control_.Text));
        FitCaption(label_, Font());
    }

    QLabel& label_;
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
