#include <QPushButton>

#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

// A check box drawn as a push button that stays down while checked.
class CheckBoxAdapter final : public ControlAdapter {
  public:
    CheckBoxAdapter(Control& control, const AdapterContext& context)
        : CheckBoxAdapter(control, new QPushButton(context.parent), context) {}

  private:
    CheckBoxAdapter(Control& control, QPushButton* button, const AdapterContext& context)
        : ControlAdapter(control, button, context), button_(*button) {
        button->setCheckable(true);
        QObject::connect(button, &QAbstractButton::clicked, &receiver_, [this](bool checked) {
            control_.Value = checked ? 1 : 0;
            host_.Deliver(control_, Event::Click);
        });
    }

    void PushState() override {
        const bool checked = control_.Value != 0;
        if (button_.isChecked() != checked) button_.setChecked(checked);
    }

    void PushText() override { button_.setText(QString::fromStdString(control_.Text)); }

    QPushButton& button_;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeCheckBoxAdapter(Control& control,
                                                    const AdapterContext& context) {
    return std::make_unique<CheckBoxAdapter>(control, context);
}

}  // namespace brevolt
