// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "numtext/Separators.h"
#include "ui/Form.h"

class QButtonGroup;
class QWidget;

namespace brevolt {

class Twips;
class WorkingTip;

// What an adapter asks of the host when the user acts on its widget.
class AdapterHost {
  public:
    // Runs the form's handler for the event, if it has one.
    virtual void Deliver(Control& control, Event event) = 0;
    // A user's click on an option button: it is selected, then its Click runs.
    virtual void Select(Control& option) = 0;

  protected:
    ~AdapterHost() = default;
};

// What building a control's widget needs.
struct AdapterContext {
    AdapterHost& host;
    const Form& form;
    const Twips& twips;
    QWidget* parent;
    QButtonGroup* group;           // an option button's group, none for the other kinds
    const Separators& separators;  // the user's regional ones
};

// All that the binding knows about one kind of control: how its widget is built and connected, how
// the model's state reaches the widget, and which of the widget's objects deliver the user's keys,
// focus and mouse to the form.
class ControlAdapter {
  public:
    ControlAdapter(const ControlAdapter&) = delete;
    ControlAdapter& operator=(const ControlAdapter&) = delete;
    virtual ~ControlAdapter();

    Control& Model() const { return control_; }
    QWidget* Widget() const { return qwidget_; }
    const QFont& Font() const { return font_; }

    // Where KeyPress, KeyUp, GotFocus and LostFocus come from.
    virtual QObject* KeysAndFocus() const;
    // Where MouseDown and MouseUp come from.
    virtual QObject* Mouse() const;
    // Labels and pictures have no click of their own: a release on them is their Click.
    virtual bool ClicksOnRelease() const { return false; }

    // Where the caption (or a field's text line) may be drawn at the widget's present size, in
    // its own coordinates; a null rect for a kind without one.
    virtual QRectF CaptionRoom() const { return {}; }
    // The size the caption takes when set in at most the given width in pixels.
    virtual QSizeF CaptionSize(double) const { return {}; }
    // The width of the outline it draws around what lies inside it; 0 when it draws none.
    virtual int Border() const { return 0; }
    // Whether it draws over its whole box, so that a caption beside it must keep off it.
    virtual bool Solid() const { return true; }

    // Copies what changed in the model into the widget; what did not change is not touched.
    void Push();
    // Draws the control's given colours readable on the palette around its widget, as it is now:
    // a given foreground keeps its hue, at the lightness that reads on the background it is drawn
    // on, and is set together with that background. Run again whenever that palette changes.
    void FollowPalette();
    // A result's working as its description to screen readers, set again only when the working
    // reads otherwise. A result the form describes in words of its own keeps them: they say what
    // its number is.
    void Describe();
    // The letter of the caption that Alt types to reach the control, as a byte offset into the
    // caption in the user's language; the host chooses them for the whole window. Shown from the
    // next push.
    void SetMnemonic(std::optional<std::size_t> letter);
    // A box around a result, or a caption in it, shows the result's working as the result does;
    // a control that is a result keeps its own.
    void ShowWorkingOf(const Control& result);

  protected:
    ControlAdapter(Control& control, QWidget* widget, const AdapterContext& context);

    // The rest of the kind's own state (selection, list items, page), checked on every push,
    // before the text.
    virtual void PushState() {}
    // The text or caption has changed since it was last shown.
    virtual void PushText() {}
    // What the user typed or picked is the control's text from now on, and what the widget shows.
    void TakeText(const std::string& text);
    // The user changed the text without a key: KeyUp follows, once for the edits of one event.
    void KeyUpAfterEdit();
    const std::string& ShownText() const { return shownText_; }
    // The caption as the user reads it, in the user's language.
    QString Caption() const;
    // The caption for a widget that takes "&" for a mnemonic: `text` with every "&" doubled, so
    // that it shows, and `marked` the same with the mnemonic's letter marked, as it is drawn.
    struct MarkedCaption {
        QString text;
        QString marked;
    };
    MarkedCaption CaptionWithMnemonic() const;

    Control& control_;
    const Form& form_;
    AdapterHost& host_;
    // The context of every connection to the widget: they end with the adapter, even while the
    // widget itself waits to be deleted.
    QObject receiver_;

  private:
    QWidget* const qwidget_;  // the control's widget; AdapterOf also holds it as its own type
    // A result's working, shown and copied from its widget.
    std::unique_ptr<WorkingTip> workingTip_;
    QFont font_;
    std::string shownText_;
    bool shownEnabled_ = true;
    bool shownVisible_ = true;
    bool pushed_ = false;
    bool keyUpQueued_ = false;
    std::optional<std::size_t> mnemonic_;
    bool mnemonicShown_ = true;
};

// An adapter whose widget is a W, built in the context's parent.
template <class W>
class AdapterOf : public ControlAdapter {
  protected:
    AdapterOf(Control& control, const AdapterContext& context)
        : AdapterOf(control, new W(context.parent), context) {}
    // The widget built by the kind itself, a W or one of its own kinds.
    AdapterOf(Control& control, W* widget, const AdapterContext& context)
        : ControlAdapter(control, widget, context), widget_(*widget) {}

    W& widget_;
};

// An adapter whose widget is a field of one line of text, as high as its widget.
template <class W>
class FieldAdapterOf : public AdapterOf<W> {
  public:
    QRectF CaptionRoom() const override { return QRectF(this->widget_.rect()); }
    QSizeF CaptionSize(double) const override {
        return {0, static_cast<double>(this->widget_.minimumSizeHint().height())};
    }

  protected:
    FieldAdapterOf(Control& control, const AdapterContext& context)
        : AdapterOf<W>(control, context) {
        // A field holds a number, which needs neither kerning nor shaping: laid out without them,
        // each text a handler writes costs a third less.
        QFont plain = this->widget_.font();
        plain.setStyleStrategy(QFont::PreferNoShaping);
        plain.setKerning(false);
        this->widget_.setFont(plain);
    }
};

// The adapter for the control's kind, with its widget built in the context's parent.
std::unique_ptr<ControlAdapter> MakeAdapter(Control& control, const AdapterContext& context);

}  // namespace brevolt
