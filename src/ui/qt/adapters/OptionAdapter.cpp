#include <QButtonGroup>
#include <QRadioButton>

#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

// An option button of its option array's group. The group stays exclusive, so that screen readers
// see option buttons, while the form decides which one is selected.
class OptionAdapter final : public ControlAdapter {
  public:
    OptionAdapter(Control& control, const AdapterContext& context)
        : OptionAdapter(control, new QRadioButton(context.parent), context) {}

  private:
    OptionAdapter(Control& control, QRadioButton* option, const AdapterContext& context)
        : ControlAdapter(control, option, context), option_(*option) {
        if (context.group) context.group->addButton(option);
        QObject::connect(option, &QAbstractButton::toggled, &receiver_, [this](bool on) {
            if (!pushing_ && on) host_.Select(control_);
        });
    }

    void PushState() override {
        const bool checked = control_.Value != 0;
        if (option_.isChecked() == checked) return;
        pushing_ = true;
        // An exclusive group cannot be left with nothing selected without letting go first.
        QButtonGroup* group = option_.group();
        if (group && !checked) group->setExclusive(false);
        option_.setChecked(checked);
        if (group && !checked) group->setExclusive(true);
        pushing_ = false;
    }

    void PushText() override { option_.setText(QString::fromStdString(control_.Text)); }

    QRadioButton& option_;
    bool pushing_ = false;  // set while the form's selection is copied in
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeOptionAdapter(Control& control, const AdapterContext& context) {
    return std::make_unique<OptionAdapter>(control, context);
}

}  // namespace brevolt
