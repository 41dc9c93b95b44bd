#include "ui/qt/QtWindowHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "ui/WindowRegistry.h"
#include "ui/qt/BrowserView.h"
#include "ui/qt/FitCaption.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/Painted.h"
#include "ui/qt/Twips.h"

namespace brevolt {
namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

Qt::Alignment ToQtAlignment(Align align) {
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

// Keys that produce a character, and Backspace and Enter, raise KeyPress; the others only KeyUp.
bool ProducesCharacter(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return true;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// Focus that comes and goes with the window's activation or a popup is not a move between
// controls.
bool MovesBetweenControls(const QFocusEvent& focus) {
    return focus.reason() != Qt::ActiveWindowFocusReason &&
           focus.reason() != Qt::PopupFocusReason && focus.reason() != Qt::MenuBarFocusReason;
}

}  // namespace

struct QtWindowHost::Window {
    explicit Window(const Twips& layout) : twips(layout) {}
    Form* form = nullptr;
    FormWindow* widget = nullptr;  // freed by Qt once closed
    const Twips& twips;
    std::map<const Control*, QWidget*> widgets;
    std::map<const Control*, std::vector<std::string>> shownItems;
    std::map<const Control*, int> shownNavigations;
    std::map<std::pair<std::string, const Control*>, QButtonGroup*> groups;
};

QtWindowHost::QtWindowHost() = default;

QtWindowHost::~QtWindowHost() {
    for (auto& [form, window] : windows_) delete window->widget;
}

void QtWindowHost::Open(Form& form) {
    // Every window is laid out by the application's font, measured once.
    if (!twips_) twips_.emplace(QApplication::font());
    auto window = std::make_unique<Window>(*twips_);
    window->form = &form;
    window->widget = new FormWindow(*this, form);
    QWidget* widget = window->widget;
    widget->setWindowTitle(ToQString(form.Caption));
    if (form.look.fixedDialog)
        widget->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    else if (!form.look.inTaskbar)
        widget->setWindowFlags(Qt::Tool);
    widget->setFixedSize(window->twips.ToPixels(form.Width), window->twips.ToPixels(form.Height));
    if (form.look.background) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ToQColor(*form.look.background));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    widget->installEventFilter(this);
    routes_[widget] = {&form, nullptr};

    Window& built = *window;
    windows_[&form] = std::move(window);
    for (Control* control : form.Controls()) Build(built, *control);
    for (Control* control : form.Controls()) {
        if (control->Label)
            if (auto* label = qobject_cast<QLabel*>(built.widgets[control->Label]))
                label->setBuddy(built.widgets[control]);
    }
    Refresh(form);
}

void QtWindowHost::Build(Window& window, Control& control) {
    QWidget* parent = control.Container ? window.widgets.at(control.Container) : window.widget;
    QWidget* widget = nullptr;
    switch (control.Kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setWordWrap(true);
            label->setAlignment(ToQtAlignment(control.look.align) | Qt::AlignTop);
            if (control.look.bordered) label->setFrameShape(QFrame::Box);
            widget = label;
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(parent);
            edit->setAlignment(ToQtAlignment(control.look.align) | Qt::AlignVCenter);
            widget = edit;
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->lineEdit()->installEventFilter(this);
            routes_[combo->lineEdit()] = {window.form, &control};
            widget = combo;
            break;
        }
        case ControlKind::Button:
            widget = new QPushButton(parent);
            break;
        case ControlKind::CheckBox: {
            auto* button = new QPushButton(parent);
            button->setCheckable(true);
            widget = button;
            break;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(parent);
            QButtonGroup*& group = window.groups[{control.Name, control.Container}];
            if (!group) group = new QButtonGroup(window.widget);
            group->addButton(option);
            widget = option;
            break;
        }
        case ControlKind::Frame:
            widget = new QGroupBox(parent);
            break;
        case ControlKind::Picture: {
            auto* picture = new QLabel(parent);
            picture->setPixmap(QPixmap(":/art/" + ToQString(control.Image), "PNG"));
            picture->setScaledContents(true);
            widget = picture;
            break;
        }
        case ControlKind::Shape:
            widget = new ShapeWidget(control.look, parent);
            break;
        case ControlKind::WebBrowser:
            widget = CreateBrowserView(parent);
            break;
    }
    // A label or picture that answers a click shows it by its pointer.
    if ((control.Kind == ControlKind::Label || control.Kind == ControlKind::Picture) &&
        window.form->Handles(control, Event::Click))
        widget->setCursor(Qt::PointingHandCursor);
    widget->setObjectName(ToQString(control.Name));
    widget->setGeometry(window.twips.ToPixels(control.Bounds));
    widget->setFont(FontFor(window, control));
    if (control.look.color || control.look.background) {
        QPalette palette = widget->palette();
        if (control.look.color) {
            palette.setColor(QPalette::WindowText, ToQColor(*control.look.color));
            palette.setColor(QPalette::Text, ToQColor(*control.look.color));
        }
        if (control.look.background) {
            palette.setColor(QPalette::Window, ToQColor(*control.look.background));
            widget->setAutoFillBackground(true);
        }
        widget->setPalette(palette);
    }
    if (!control.AccessibleName.empty())
        widget->setAccessibleName(ToQString(control.AccessibleName));
    if (!control.AccessibleDescription.empty())
        widget->setAccessibleDescription(ToQString(control.AccessibleDescription));
    window.widgets[&control] = widget;
    routes_[widget] = {window.form, &control};
    widget->installEventFilter(this);
    Connect(window, control, widget);
}

QFont QtWindowHost::FontFor(const Window& window, const Control& control) const {
    QFont font = QApplication::font();
    if (!control.look.family.empty()) font.setFamily(ToQString(control.look.family));
    if (control.look.pointSize > 0)
        font.setPointSizeF(window.twips.PointSize(control.look.pointSize));
    font.setBold(control.look.bold);
    font.setItalic(control.look.italic);
    return font;
}

void QtWindowHost::Connect(Window& window, Control& control, QWidget* widget) {
    Form& form = *window.form;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // What the user types or pastes is the control's text from now on, handled or not.
        connect(edit, &QLineEdit::textEdited, this,
                [&control](const QString& text) { control.Text = text.toStdString(); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        connect(combo, &QComboBox::editTextChanged, this, [this, &control](const QString& text) {
            if (!pushing_) control.Text = text.toStdString();
        });
        connect(combo, &QComboBox::activated, this, [this, &form, &control, combo](int index) {
            control.Text = combo->itemText(index).toStdString();
            Deliver(form, control, Event::Click);
        });
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        connect(option, &QAbstractButton::toggled, this, [this, &form, &control](bool on) {
            if (pushing_ || !on) return;
            registry_->Dispatch(form, [&form, &control] { form.SelectOption(control); });
        });
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, &form, &control](bool checked) {
            if (control.Kind == ControlKind::CheckBox) control.Value = checked ? 1 : 0;
            Deliver(form, control, Event::Click);
        });
    }
}

void QtWindowHost::Deliver(Form& form, Control& control, Event event) {
    if (registry_ && form.Handles(control, event))
        registry_->Dispatch(form, [&form, &control, event] { form.Raise(control, event); });
}

bool QtWindowHost::eventFilter(QObject* watched, QEvent* event) {
    const auto route = routes_.find(watched);
    if (route == routes_.end() || !registry_) return false;
    Form& form = *route->second.form;
    Control* control = route->second.control;
    // An editable combo box takes keys and focus itself; its line edit only sees the mouse.
    const bool comboEdit = control && control->Kind == ControlKind::ComboBox &&
                           qobject_cast<QLineEdit*>(watched) != nullptr;

    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (comboEdit || !ProducesCharacter(key)) break;
            if (form.KeyPreview) registry_->Dispatch(form, [&form] { form.Form_KeyPress(); });
            if (control) Deliver(form, *control, Event::KeyPress);
            break;
        }
        case QEvent::KeyRelease:
            if (control && !comboEdit && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
                Deliver(form, *control, Event::KeyUp);
            break;
        case QEvent::FocusIn:
            if (control && !comboEdit && MovesBetweenControls(static_cast<QFocusEvent&>(*event)))
                Deliver(form, *control, Event::GotFocus);
            break;
        case QEvent::FocusOut:
            if (control && !comboEdit && MovesBetweenControls(static_cast<QFocusEvent&>(*event)))
                Deliver(form, *control, Event::LostFocus);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (control && (comboEdit || control->Kind != ControlKind::ComboBox))
                Deliver(form, *control, Event::MouseDown);
            break;
        case QEvent::MouseButtonRelease:
            if (control && (comboEdit || control->Kind != ControlKind::ComboBox)) {
                Deliver(form, *control, Event::MouseUp);
                const bool clickable =
                    control->Kind == ControlKind::Picture || control->Kind == ControlKind::Label;
                if (clickable && registry_->IsOpen(form)) Deliver(form, *control, Event::Click);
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
    QWidget* widget = found->second->widget;
    if (!widget->isVisible() && form.look.centered) {
        if (QScreen* screen = widget->screen())
            widget->move(screen->availableGeometry().center() - widget->rect().center());
    }
    widget->show();
    widget->raise();
    widget->activateWindow();
}

void QtWindowHost::Close(Form& form) {
    const auto found = windows_.find(&form);
    if (found == windows_.end()) return;
    Window& window = *found->second;
    for (auto route = routes_.begin(); route != routes_.end();)
        route = route->second.form == &form ? routes_.erase(route) : std::next(route);
    window.widget->closingByHost = true;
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
    pushing_ = true;
    if (window.widget->windowTitle() != ToQString(form.Caption))
        window.widget->setWindowTitle(ToQString(form.Caption));
    for (Control* control : form.Controls()) Push(window, *control, window.widgets.at(control));
    pushing_ = false;
}

void QtWindowHost::Push(Window& window, Control& control, QWidget* widget) {
    const QString text = ToQString(control.Text);
    if (widget->isEnabled() != control.Enabled) widget->setEnabled(control.Enabled);
    // Hidden state is only meaningful once the window itself is shown.
    if (widget->isHidden() == control.Visible) widget->setVisible(control.Visible);

    if (control.Kind == ControlKind::WebBrowser) {
        const auto& browser = static_cast<const WebBrowser&>(control);
        // Each Navigate loads the page once, however often the window is refreshed.
        int& shown = window.shownNavigations[&control];
        if (shown != browser.Navigations) {
            shown = browser.Navigations;
            NavigateBrowserView(widget, ToQString(browser.Address));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A rewritten text puts the caret at the end; an unchanged one leaves it alone.
        if (edit->text() != text) edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const auto& items = static_cast<const ComboBox&>(control).Items;
        auto& shown = window.shownItems[&control];
        if (shown != items) {
            combo->clear();
            for (const auto& item : items) combo->addItem(ToQString(item));
            shown = items;
        }
        if (combo->currentText() != text) {
            // A text that is an item of the list selects it, so the arrow keys go on from there.
            const int item = combo->findText(text);
            if (item >= 0)
                combo->setCurrentIndex(item);
            else
                combo->setEditText(text);
        }
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (control.Kind == ControlKind::Label && label->text() != text) {
            label->setText(text);
            FitCaption(*label, FontFor(window, control));
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (group->title() != text) group->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() != text) button->setText(text);
        const bool checked = control.Value != 0;
        if (button->isChecked() != checked) {
            // An exclusive group cannot be left with nothing selected without letting go first.
            QButtonGroup* options = button->group();
            if (options && !checked) options->setExclusive(false);
            button->setChecked(checked);
            if (options && !checked) options->setExclusive(true);
        }
    }
}

void QtWindowHost::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtWindowHost::Quit() {
    // Queued, so that it ends the event loop also when asked before the loop has started.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

QWidget* QtWindowHost::WindowOf(const Form& form) const {
    const auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second->widget;
}

QWidget* QtWindowHost::WidgetOf(const Control& control) const {
    for (const auto& [form, window] : windows_) {
        const auto widget = window->widgets.find(&control);
        if (widget != window->widgets.end()) return widget->second;
    }
    return nullptr;
}

}  // namespace brevolt
