#include <QPushButton>

#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

class ButtonAdapter final : public ControlAdapter {
  public:
    ButtonAdapter(Control& control, const AdapterContext& context)
        : ButtonAdapter(control, new QPushButton(context.parent), context) {}

  private:
    ButtonAdapter(Control& control, QPushButton* button, const AdapterContext& context)
        : ControlAdapter(control, button, context), button_(*button) {
        QObject::connect(button, &QAbstractButton::clicked, &receiver_,
                         [this] { host_.Deliver(control_, Event::Click); });
    }

    void PushText() override { button_.setText(QString::fromStdString(control_.Text)); }

    QPushButton& button_;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeButtonAdapter(Control& control, const AdapterContext& context) {
    return std::make_unique<ButtonAdapter>(control, context);
}

}  // namespace brevolt
