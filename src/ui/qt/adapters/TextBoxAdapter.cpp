#include <QLineEdit>

#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

class TextBoxAdapter final : public ControlAdapter {
  public:
    TextBoxAdapter(Control& control, const AdapterContext& context)
        : TextBoxAdapter(control, new QLineEdit(context.parent), context) {}

  private:
    TextBoxAdapter(Control& control, QLineEdit* edit, const AdapterContext& context)
        : ControlAdapter(control, edit, context), edit_(*edit) {
        edit->setAlignment(HorizontalAlignment(control.look.align) | Qt::AlignVCenter);
        // What the user types or pastes is the control's text from now on, handled or not.
        QObject::connect(edit, &QLineEdit::textEdited, &receiver_,
                         [this](const QString& text) { TakeText(text.toStdString()); });
    }

    void PushText() override {
        // A rewritten text puts the caret at the end; an unchanged one leaves it alone.
        const QString text = QString::fromStdString(control_.Text);
        if (edit_.text() != text) edit_.setText(text);
    }

    QLineEdit& edit_;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeTextBoxAdapter(Control& control,
                                                   const AdapterContext& context) {
    return std::make_unique<TextBoxAdapter>(control, context);
}

}  // namespace brevolt
