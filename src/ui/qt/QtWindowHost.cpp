// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/QtWindowHost.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "ui/FormText.h"
#include "ui/Mnemonics.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/MediaOpener.h"
#include "ui/qt/Painted.h"
#include "ui/qt/ResultAccessible.h"
#include "ui/qt/WindowLayout.h"
#include "ui/qt/adapters/ControlAdapter.h"

namespace brevolt {
namespace {

// Keys that produce a character, and Backspace and Enter, raise KeyPress; the others only KeyUp.
bool ProducesCharacter(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return true;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// Escape is a dialog's close box; Escape and Ctrl+W are that of a window closed by keys.
bool ClosesWindow(const QKeyEvent& key, const WindowLook& look) {
    if (key.key() == Qt::Key_Escape) return look.dialog || look.closedByKeys;
    return look.closedByKeys && key.key() == Qt::Key_W && key.modifiers() == Qt::ControlModifier;
}

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The button that Enter presses, when it can be pressed.
Control* DefaultButton(const Form& form) {
    for (Control* control : form.Controls())
        if (control->Kind == ControlKind::Button && static_cast<Button*>(control)->Default &&
            control->Enabled && control->Visible)
            return control;
    return nullptr;
}

bool Inside(const Place& inner, const Place& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// The first result that a box (a bordered label) holds, if any.
const Control* ResultIn(const Control& box, const Form& form) {
    if (box.Kind != ControlKind::Label || !box.look.bordered) return nullptr;
    for (const Control* control : form.Controls())
        if (control->Working && control->Container == box.Container &&
            Inside(control->Bounds, box.Bounds))
            return control;
    return nullptr;
}

// The window's kind and the buttons of its title bar. Every window keeps its size, so none offers
// to maximise; a window without a task bar entry could not be brought back once minimised.
Qt::WindowFlags FlagsOf(const WindowLook& look) {
    if (look.fixedDialog) return Qt::SplashScreen | Qt::FramelessWindowHint;
    const Qt::WindowFlags buttons = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (look.dialog) return Qt::Dialog | buttons;
    if (!look.inTaskbar) return Qt::Tool | buttons;
    return Qt::Window | buttons | Qt::WindowMinimizeButtonHint;
}

bool IsDrag(QEvent::Type type) {
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

// Focus that comes and goes with the window's activation or a popup is not a move between
// controls.
bool MovesBetweenControls(const QFocusEvent& focus) {
    return focus.reason() != Qt::ActiveWindowFocusReason &&
           focus.reason() != Qt::PopupFocusReason && focus.reason() != Qt::MenuBarFocusReason;
}

}  // namespace

// One open form's window: its top-level widget and an adapter for each of its controls.
class QtWindowHost::Window final : public AdapterHost {
  public:
    Window(QtWindowHost& host, Form& form) : host_(host), form_(form) {}

    void Deliver(Control& control, Event event) override { host_.Deliver(form_, control, event); }
    void Select(Control& option) override {
        if (host_.registry_)
            host_.registry_->Dispatch(form_, HandlerName(option, Event::Click),
                                      [this, &option] { form_.SelectOption(option); });
    }

    FormWindow* widget = nullptr;  // freed by Qt once closed
    bool laidOut = false;          // at its first showing, when its Load has set its captions
    std::string caption;           // the title it shows
    std::vector<std::unique_ptr<ControlAdapter>> adapters;  // in the form's order
    std::map<const Control*, ControlAdapter*> adapterOf;
    std::map<const OptionArray*, QButtonGroup*> groups;
    std::vector<Control*> keyed;             // the controls that take a mnemonic, in tab order
    std::vector<std::string> keyedCaptions;  // their captions when the letters were chosen
    std::unique_ptr<MediaOpener> media;      // for a form that takes media files

  private:
    QtWindowHost& host_;
    Form& form_;
};

QtWindowHost::QtWindowHost(Separators separators)
    : separators_(std::move(separators)), describing_(QAccessible::isActive()) {
    InstallResultAccessibility();
    QAccessible::installActivationObserver(this);
}

QtWindowHost::~QtWindowHost() {
    QAccessible::removeActivationObserver(this);
    for (auto& [form, window] : windows_) delete window->widget;
}

void QtWindowHost::accessibilityActiveChanged(bool active) {
    describing_ = active;
    if (!active) return;
    for (const auto& [form, window] : windows_)
        if (window->laidOut)
            for (const auto& adapter : window->adapters) adapter->Describe();
}

void QtWindowHost::Open(Form& form) {
    // Every window is laid out by the application's font, measured once.
    if (!twips_) twips_.emplace(QApplication::font());
    auto owned = std::make_unique<Window>(*this, form);
    Window& window = *owned;
    windows_[&form] = std::move(owned);

    window.widget = new FormWindow(form, [this, &form] { CloseRequested(form); });
    QWidget* widget = window.widget;
    window.caption = form.Caption;
    widget->setWindowTitle(QString::fromStdString(FormText(form, form.Caption)));
    widget->setWindowFlags(FlagsOf(form.look));
    // A dialog is answered by keys, so the focus shows from the start, not only after a Tab.
    if (form.look.dialog) widget->setAttribute(Qt::WA_KeyboardFocusChange);
    if (form.look.background) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ToQColor(*form.look.background));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    Watch(widget, form, nullptr);
    if (form.TakesMediaFile()) {
        if (!probe_) probe_ = DefaultProbeCommand();
        window.media =
            std::make_unique<MediaOpener>(*widget, *probe_, [this, &form](const MediaFacts& file) {
                std::vector<std::string> notes;
                if (registry_)
                    registry_->Dispatch(form, "Form_MediaFile",
                                        [&] { notes = form.Form_MediaFile(file); });
                return notes;
            });
    }

    for (const OptionArray* options : form.OptionArrays())
        window.groups[options] = new QButtonGroup(widget);
    for (Control* control : form.Controls()) {
        QButtonGroup* group = nullptr;
        for (const auto& [options, buttons] : window.groups)
            if (options->Contains(*control)) group = buttons;
        QWidget* parent =
            control->Container ? window.adapterOf.at(control->Container)->Widget() : widget;
        auto adapter = MakeAdapter(*control, {window, form, *twips_, parent, group, separators_});
        Watch(adapter->KeysAndFocus(), form, adapter.get());
        Watch(adapter->Mouse(), form, adapter.get());
        window.adapterOf[control] = adapter.get();
        window.adapters.push_back(std::move(adapter));
    }
    // Screen readers find a field's label through the label's buddy.
    for (Control* control : form.Controls()) {
        if (!control->Label) continue;
        if (auto* label = qobject_cast<QLabel*>(window.adapterOf.at(control->Label)->Widget()))
            label->setBuddy(window.adapterOf.at(control)->Widget());
    }
    // The working of a result in a box shows wherever the pointer rests in the box, on the box's
    // captions too, not only on the result's digits.
    for (const Control* box : form.Controls()) {
        const Control* result = ResultIn(*box, form);
        if (!result) continue;
        window.adapterOf.at(box)->ShowWorkingOf(*result);
        for (const Control* caption : form.Controls())
            if (caption->Kind == ControlKind::Label && caption != box &&
                caption->Container == box->Container && Inside(caption->Bounds, box->Bounds))
                window.adapterOf.at(caption)->ShowWorkingOf(*result);
    }
    window.keyed = MnemonicControls(form);
    Refresh(form);
}

void QtWindowHost::Watch(QObject* object, Form& form, ControlAdapter* adapter) {
    if (routes_.contains(object)) return;
    routes_[object] = {&form, adapter};
    object->installEventFilter(this);
}

void QtWindowHost::Deliver(Form& form, Control& control, Event event) {
    if (registry_ && form.Handles(control, event))
        registry_->Dispatch(form, HandlerName(control, event),
                            [&form, &control, event] { form.Raise(control, event); });
}

bool QtWindowHost::eventFilter(QObject* watched, QEvent* event) {
    const auto route = routes_.find(watched);
    if (route == routes_.end() || !registry_) return false;
    Form& form = *route->second.form;
    ControlAdapter* adapter = route->second.adapter;
    Control* control = adapter ? &adapter->Model() : nullptr;
    const bool keys = !adapter || watched == adapter->KeysAndFocus();
    const bool mouse = adapter && watched == adapter->Mouse();
    // A file dragged over any part of a window that takes one is the window's, not a field's.
    if (IsDrag(event->type())) {
        MediaOpener* media = MediaOf(form);
        return media && media->TakeDrag(*event);
    }

    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (keys && ClosesWindow(key, form.look)) {
                CloseRequested(form);
                return true;
            }
            // A button that has the focus takes its Enter itself.
            if (keys && IsEnter(key) && !(control && control->Kind == ControlKind::Button)) {
                if (Control* button = DefaultButton(form)) {
                    Deliver(form, *button, Event::Click);
                    return true;
                }
            }
            if (!keys || !ProducesCharacter(key)) break;
            if (form.KeyPreview)
                registry_->Dispatch(form, "Form_KeyPress", [&form] { form.Form_KeyPress(); });
            if (control) Deliver(form, *control, Event::KeyPress);
            break;
        }
        case QEvent::KeyRelease:
            if (control && keys && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
                Deliver(form, *control, Event::KeyUp);
            break;
        case QEvent::FocusIn:
            if (control && keys && MovesBetweenControls(static_cast<QFocusEvent&>(*event)))
                Deliver(form, *control, Event::GotFocus);
            break;
        case QEvent::FocusOut:
            if (control && keys && MovesBetweenControls(static_cast<QFocusEvent&>(*event)))
                Deliver(form, *control, Event::LostFocus);
            break;
        // The desktop's palette changed (to dark, say), and with it what the control is drawn on.
        case QEvent::PaletteChange:
            if (adapter && watched == adapter->Widget()) adapter->FollowPalette();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (mouse) Deliver(form, *control, Event::MouseDown);
            break;
        case QEvent::MouseButtonRelease:
            if (mouse) {
                Deliver(form, *control, Event::MouseUp);
                if (adapter->ClicksOnRelease() && registry_->IsOpen(form))
                    Deliver(form, *control, Event::Click);
            }
            break;
        default:
            break;
    }
    return false;
}

void QtWindowHost::Present(Form& form) {
    const auto found = windows_.find(&form);
    if (found == windows_.end()) return;
    Window& window = *found->second;
    QWidget* widget = window.widget;
    if (!window.laidOut) {
        LayOutWindow(*widget, form, window.adapters, *twips_);
        window.laidOut = true;
    }
    if (!widget->isVisible() && form.look.centered) {
        if (QScreen* screen = widget->screen())
            widget->move(screen->availableGeometry().center() - widget->rect().center());
    }
    if (!widget->isVisible() && form.look.dialog) KeepAboveOpener(form, *widget);
    widget->show();
    widget->raise();
    widget->activateWindow();
    front_ = widget;
    if (describing_)
        for (const auto& adapter : window.adapters) adapter->Describe();
}

// Shown by a handler of another window, a dialog is that window's; shown otherwise, it is the
// active window's. A Wayland compositor tells the program of an active window only while it gives
// the program the keyboard, and may refuse it the activation the program asks for: without one,
// the dialog is the window's that the program brought to the front last. A dialog that is only
// brought to the front stays the dialog of the window that showed it first.
void QtWindowHost::KeepAboveOpener(const Form& dialog, QWidget& widget) {
    const Form* opener = registry_ ? registry_->Opener(dialog) : nullptr;
    const QWidget* above = opener ? WindowOf(*opener) : QApplication::activeWindow();
    if (!above && front_ && front_->isVisible()) above = front_;
    if (!above || above == &widget || !above->windowHandle()) return;
    // The native window is made now, so that it can be told whose dialog it is before it shows.
    widget.winId();
    widget.windowHandle()->setTransientParent(above->windowHandle());
}

void QtWindowHost::Close(Form& form) {
    const auto found = windows_.find(&form);
    if (found == windows_.end()) return;
    Window& window = *found->second;
    for (auto route = routes_.begin(); route != routes_.end();)
        route = route->second.form == &form ? routes_.erase(route) : std::next(route);
    window.widget->closing = true;
    window.widget->close();
    window.widget->deleteLater();
    windows_.erase(found);
}

void QtWindowHost::CloseRequested(Form& form) {
    if (registry_) registry_->Unload(form);
}

void QtWindowHost::Refresh(Form& form) {
    const auto found = windows_.find(&form);
    if (found == windows_.end()) return;
    Window& window = *found->second;
    if (window.caption != form.Caption) {
        window.caption = form.Caption;
        window.widget->setWindowTitle(QString::fromStdString(FormText(form, form.Caption)));
    }
    ChooseMnemonics(form, window);
    for (const auto& adapter : window.adapters) adapter->Push();
    // A result has its working once its window has loaded and shows.
    if (describing_ && window.laidOut)
        for (const auto& adapter : window.adapters) adapter->Describe();
}

// The letters are chosen from the captions as the user reads them, in the user's language, so
// that they are unique in every language without a translator choosing them.
void QtWindowHost::ChooseMnemonics(const Form& form, Window& window) {
    const auto same = [](const Control* control, const std::string& caption) {
        return control->Text == caption;
    };
    if (std::equal(window.keyed.begin(), window.keyed.end(), window.keyedCaptions.begin(),
                   window.keyedCaptions.end(), same))
        return;
    window.keyedCaptions.clear();
    std::vector<std::string> shown;
    for (const Control* control : window.keyed) {
        window.keyedCaptions.push_back(control->Text);
        shown.push_back(FormText(form, control->Text, control));
    }
    const std::vector<std::optional<std::size_t>> letters = brevolt::ChooseMnemonics(shown);
    for (std::size_t i = 0; i < window.keyed.size(); ++i)
        window.adapterOf.at(window.keyed[i])->SetMnemonic(letters[i]);
}

void QtWindowHost::ProcessEvents(std::chrono::milliseconds wait) {
    // The timer is the event that ends the sleep when nothing else comes first.
    QTimer timeUp;
    timeUp.setSingleShot(true);
    timeUp.setTimerType(Qt::PreciseTimer);
    timeUp.start(wait);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtWindowHost::CopyText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtWindowHost::Quit() {
    // Queued, so that it ends the event loop also when asked before the loop has started.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

QWidget* QtWindowHost::WindowOf(const Form& form) const {
    const auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second->widget;
}

MediaOpener* QtWindowHost::MediaOf(const Form& form) const {
    const auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second->media.get();
}

QWidget* QtWindowHost::WidgetOf(const Control& control) const {
    for (const auto& [form, window] : windows_) {
        const auto adapter = window->adapterOf.find(&control);
        if (adapter != window->adapterOf.end()) return adapter->second->Widget();
    }
    return nullptr;
}

}  // namespace brevolt
