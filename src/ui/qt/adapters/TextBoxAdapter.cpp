// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QPlainTextEdit>

#include "ui/qt/FieldEdit.h"
#include "ui/qt/FocusFrame.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

class TextBoxAdapter final : public FieldAdapterOf<FieldEdit> {
  public:
    TextBoxAdapter(Control& control, const AdapterContext& context)
        : FieldAdapterOf(control, context) {
        widget_.setAlignment(HorizontalAlignment(control.look.align) | Qt::AlignVCenter);
        widget_.SetKeypadDecimal(QString::fromStdString(context.separators.decimal));
        // What the user types or pastes is the control's text from now on, handled or not.
        QObject::connect(&widget_, &QLineEdit::textEdited, &receiver_, [this](const QString& text) {
            TakeText(text.toStdString());
            if (!widget_.HandlingKey()) KeyUpAfterEdit();
        });
    }

  private:
    void PushState() override {
        // Read-only still delivers the keys, so a result's handlers see them; its menu keeps
        // Copy and Select All only.
        const bool locked = static_cast<const TextBox&>(control_).Locked;
        if (shownLocked_ == locked) return;
        shownLocked_ = locked;
        widget_.setReadOnly(locked);
    }

    void PushText() override {
        // A rewritten text puts the caret at the end; an unchanged one leaves it alone.
        const QString text = QString::fromStdString(control_.Text);
        if (widget_.text() != text) widget_.setText(text);
    }

    bool shownLocked_ = false;
};

// Lines of text that show the keyboard's focus by the frame every control shows it by: the
// styles draw none on a read-only box.
class TextArea final : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPlainTextEdit::paintEvent(event);
        if (!ShowsFocus(*this)) return;
        QPainter painter(viewport());
        const int inset = 1;
        PaintFocusFrame(painter, viewport()->rect().adjusted(inset, inset, -inset, -inset),
                        palette().color(QPalette::Text));
    }
};

// A box of several lines that only shows what the form writes in it: read-only, so that its menu
// offers Copy and Select All, while the keys typed there still reach its handlers.
class TextAreaAdapter final : public AdapterOf<QPlainTextEdit> {
  public:
    TextAreaAdapter(Control& control, const AdapterContext& context)
        : AdapterOf(control, new TextArea(context.parent), context) {
        widget_.setReadOnly(true);
        widget_.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        widget_.setTabChangesFocus(true);
    }

    QObject* Mouse() const override { return widget_.viewport(); }

  private:
    void PushText() override {
        const QString text = QString::fromStdString(control_.Text);
        if (widget_.toPlainText() != text) widget_.setPlainText(text);
    }
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeTextBoxAdapter(Control& control,
                                                   const AdapterContext& context) {
    if (static_cast<const TextBox&>(control).MultiLine)
        return std::make_unique<TextAreaAdapter>(control, context);
    return std::make_unique<TextBoxAdapter>(control, context);
}

}  // namespace brevolt
