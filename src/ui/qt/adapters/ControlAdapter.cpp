// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/adapters/ControlAdapter.h"

#include <QApplication>
#include <QWidget>
#include <utility>

#include "sheet/WorkingSheet.h"
#include "ui/AccessibleName.h"
#include "ui/FormText.h"
#include "ui/Mnemonics.h"
#include "ui/qt/Painted.h"
#include "ui/qt/Twips.h"
#include "ui/qt/WorkingTip.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

QFont FontFor(const Control& control, const Twips& twips) {
    QFont font = QApplication::font();
    if (!control.look.family.empty()) font.setFamily(QString::fromStdString(control.look.family));
    if (control.look.pointSize > 0) font.setPointSizeF(twips.PointSize(control.look.pointSize));
    font.setBold(control.look.bold);
    font.setItalic(control.look.italic);
    return font;
}

}  // namespace

ControlAdapter::ControlAdapter(Control& control, QWidget* widget, const AdapterContext& context)
    : control_(control),
      form_(context.form),
      host_(context.host),
      qwidget_(widget),
      font_(FontFor(control, context.twips)) {
    widget->setObjectName(QString::fromStdString(control.Name));
    widget->setFont(font_);
    FollowPalette();
    if (const std::string name = AccessibleNameOf(control, &form_); !name.empty())
        widget->setAccessibleName(QString::fromStdString(name));
    if (!control.AccessibleDescription.empty())
        widget->setAccessibleDescription(
            QString::fromStdString(FormText(form_, control.AccessibleDescription, &control)));
    if (!control.ToolTip.empty())
        widget->setToolTip(QString::fromStdString(FormText(form_, control.ToolTip, &control)));
    if (control.Working) workingTip_ = std::make_unique<WorkingTip>(*widget, control);
}

ControlAdapter::~ControlAdapter() = default;

void ControlAdapter::FollowPalette() {
    const Look& look = control_.look;
    if (!look.color && !look.background) return;
    const QPalette around = qwidget_->parentWidget() ? qwidget_->parentWidget()->palette()
                                                     : QApplication::palette(qwidget_);
    // Made empty, so that only the roles set here are the widget's own and it takes the others
    // from its parent as they change.
    QPalette own;
    own.setResolveMask(0);
    for (const auto& [text, ground] : {std::pair(QPalette::WindowText, QPalette::Window),
                                       std::pair(QPalette::Text, QPalette::Base)}) {
        const QColor background =
            look.background ? ToQColor(*look.background) : around.color(ground);
        const Rgb given = look.color ? *look.color : ToRgb(around.color(text));
        own.setColor(ground, background);
        own.setColor(text, ReadableOn(given, background, ReadableText));
    }
    // Set again when it is unchanged, the palette sends no further change.
    qwidget_->setPalette(own);
    if (look.background) qwidget_->setAutoFillBackground(true);
}

void ControlAdapter::ShowWorkingOf(const Control& result) {
    if (!workingTip_) workingTip_ = std::make_unique<WorkingTip>(*qwidget_, result);
}

QObject* ControlAdapter::KeysAndFocus() const { return qwidget_; }

QObject* ControlAdapter::Mouse() const { return qwidget_; }

void ControlAdapter::Push() {
    // Most pushes follow a key that changed a few controls; the widgets of the others are not
    // touched, not even asked.
    const bool first = !pushed_;
    pushed_ = true;
    if (first || shownEnabled_ != control_.Enabled) {
        shownEnabled_ = control_.Enabled;
        qwidget_->setEnabled(control_.Enabled);
    }
    // A shown child of a window not yet shown appears with its window.
    if (first || shownVisible_ != control_.Visible) {
        shownVisible_ = control_.Visible;
        qwidget_->setVisible(control_.Visible);
    }
    PushState();
    if (first || shownText_ != control_.Text || !mnemonicShown_) {
        shownText_ = control_.Text;
        mnemonicShown_ = true;
        PushText();
    }
}

void ControlAdapter::Describe() {
    if (!control_.Working || !control_.AccessibleDescription.empty()) return;
    const std::optional<WorkingSheet> sheet = ShownWorking(control_);
    const QString text = sheet ? QString::fromStdString(SheetText(*sheet)) : QString();
    if (text != qwidget_->accessibleDescription()) qwidget_->setAccessibleDescription(text);
}

void ControlAdapter::SetMnemonic(std::optional<std::size_t> letter) {
    if (mnemonic_ == letter) return;
    mnemonic_ = letter;
    mnemonicShown_ = false;
}

QString ControlAdapter::Caption() const {
    return QString::fromStdString(FormText(form_, control_.Text, &control_));
}

ControlAdapter::MarkedCaption ControlAdapter::CaptionWithMnemonic() const {
    const std::string caption = FormText(form_, control_.Text, &control_);
    return {QString::fromStdString(MarkMnemonic(caption, std::nullopt)),
            QString::fromStdString(MarkMnemonic(caption, mnemonic_))};
}

void ControlAdapter::TakeText(const std::string& text) {
    control_.Text = text;
    shownText_ = text;
}

void ControlAdapter::KeyUpAfterEdit() {
    // Qt edits a field from its context menu or by a drop without a key event. We follow such an
    // edit with KeyUp, as though its key were released, so the results follow it as they follow
    // typing; queued, so that the widget has finished the edit when the handlers rewrite it.
    if (keyUpQueued_) return;
    keyUpQueued_ = true;
    QMetaObject::invokeMethod(
        &receiver_,
        [this] {
            keyUpQueued_ = false;
            host_.Deliver(control_, Event::KeyUp);
        },
        Qt::QueuedConnection);
}

std::unique_ptr<ControlAdapter> MakeAdapter(Control& control, const AdapterContext& context) {
    switch (control.Kind) {
        case ControlKind::Label:
            return MakeLabelAdapter(control, context);
        case ControlKind::TextBox:
            return MakeTextBoxAdapter(control, context);
        case ControlKind::ComboBox:
            return MakeComboBoxAdapter(control, context);
        case ControlKind::Button:
            return MakeButtonAdapter(control, context);
        case ControlKind::CheckBox:
            return MakeCheckBoxAdapter(control, context);
        case ControlKind::OptionButton:
            return MakeOptionAdapter(control, context);
        case ControlKind::Frame:
            return MakeFrameAdapter(control, context);
        case ControlKind::Picture:
            return MakePictureAdapter(control, context);
        case ControlKind::Shape:
            return MakeShapeAdapter(control, context);
        case ControlKind::WebBrowser:
            return MakeBrowserAdapter(control, context);
    }
    // A kind outside the list is a mistake in the program: it stops here, naming the control. An
    // exception would not do: the dispatch of the handler that opened the window would survive it
    // and leave a half-built window open.
    qFatal("No adapter for the control %s of kind %d", control.Name.c_str(),
           static_cast<int>(control.Kind));
}

}  // namespace brevolt
