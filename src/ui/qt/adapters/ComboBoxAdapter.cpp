// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <vector>

#include "ui/qt/FieldEdit.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

// An editable list. The combo box takes the keys and the focus itself and hands the keys to its
// line edit directly, so those are watched on the combo box; presses go to the line edit.
class ComboBoxAdapter final : public FieldAdapterOf<QComboBox> {
  public:
    ComboBoxAdapter(Control& control, const AdapterContext& context)
        : FieldAdapterOf(control, context) {
        widget_.setEditable(true);
        auto* edit = new FieldEdit(&widget_);
        edit->SetKeypadDecimal(QString::fromStdString(context.separators.decimal));
        widget_.setLineEdit(edit);
        // Enter would add the typed text to the list, and inline completion would turn a typed
        // "6" into "648": what the user types is what the field holds.
        widget_.setInsertPolicy(QComboBox::NoInsert);
        widget_.setCompleter(nullptr);
        QObject::connect(&widget_, &QComboBox::editTextChanged, &receiver_,
                         [this](const QString& text) {
                             if (!pushing_) TakeText(text.toStdString());
                         });
        QObject::connect(edit, &QLineEdit::textEdited, &receiver_, [this, edit] {
            if (!edit->HandlingKey()) KeyUpAfterEdit();
        });
        QObject::connect(&widget_, &QComboBox::activated, &receiver_, [this](int index) {
            TakeText(widget_.itemText(index).toStdString());
            host_.Deliver(control_, Event::Click);
        });
    }

    QObject* Mouse() const override { return widget_.lineEdit(); }

  private:
    void PushState() override {
        const auto& items = static_cast<const ComboBox&>(control_).Items;
        if (shownItems_ == items) return;
        pushing_ = true;
        widget_.clear();
        for (const auto& item : items) widget_.addItem(QString::fromStdString(item));
        pushing_ = false;
        shownItems_ = items;
        PushText();
    }

    void PushText() override {
        const QString text = QString::fromStdString(control_.Text);
        if (widget_.currentText() == text) return;
        pushing_ = true;
        // A text that is an item of the list selects it, so the arrow keys go on from there.
        if (const int item = widget_.findText(text); item >= 0)
            widget_.setCurrentIndex(item);
        else
            widget_.setEditText(text);
        pushing_ = false;
    }

    std::vector<std::string> shownItems_;
    // Set while the model's state is copied in, so that the combo's signals are not taken for
    // the user's input.
    bool pushing_ = false;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeComboBoxAdapter(Control& control,
                                                    const AdapterContext& context) {
    return std::make_unique<ComboBoxAdapter>(control, context);
}

}  // namespace brevolt
