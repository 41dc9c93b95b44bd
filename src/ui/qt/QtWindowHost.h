// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "numtext/Separators.h"
#include "ui/Form.h"
#include "ui/WindowHost.h"
#include "ui/qt/MediaProbe.h"
#include "ui/qt/Twips.h"

class QWidget;

namespace brevolt {

class ControlAdapter;
class MediaOpener;
class WindowRegistry;

// Builds any form's window from its declared controls, each through the adapter of its kind, and
// delivers the user's keys, clicks and focus moves to the form as its events, in the order the
// handlers rely on.
class QtWindowHost final : public QObject,
                           public WindowHost,
                           private QAccessible::ActivationObserver {
  public:
    // The separators are the user's regional ones, which the numeric keypad's decimal key types.
    explicit QtWindowHost(Separators separators = {});
    ~QtWindowHost() override;

    void Attach(WindowRegistry& registry) { registry_ = &registry; }
    // How the windows opened from now on read media files; brevolt-calc beside this program
    // unless told otherwise.
    void UseProbe(ProbeCommand command) { probe_ = std::move(command); }

    void Open(Form& form) override;
    void Present(Form& form) override;
    void Close(Form& form) override;
    void Refresh(Form& form) override;
    void ProcessEvents(std::chrono::milliseconds wait) override;
    void Quit() override;
    void CopyText(const std::string& text) override;

    // The widgets that show a form and a control, for tests; none when not open.
    QWidget* WindowOf(const Form& form) const;
    QWidget* WidgetOf(const Control& control) const;
    // What takes media files in a form's window; none when the form takes none or is not open.
    MediaOpener* MediaOf(const Form& form) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Window;
    struct Route {
        Form* form;
        ControlAdapter* adapter;  // none for the window itself
    };

    // Results describe their working while a screen reader or another assistive technology
    // listens, from the moment it starts listening; without one the working is not written.
    void accessibilityActiveChanged(bool active) override;
    // The user closed a window with its close box.
    void CloseRequested(Form& form);
    void Deliver(Form& form, Control& control, Event event);
    void KeepAboveOpener(const Form& dialog, QWidget& widget);
    // Gives each control that takes a mnemonic its letter, anew when one of their captions changed.
    void ChooseMnemonics(const Form& form, Window& window);
    void Watch(QObject* object, Form& form, ControlAdapter* adapter);

    WindowRegistry* registry_ = nullptr;
    const Separators separators_;
    bool describing_ = false;
    QPointer<QWidget> front_;  // the window brought to the front last
    std::optional<Twips> twips_;
    std::optional<ProbeCommand> probe_;
    std::map<const Form*, std::unique_ptr<Window>> windows_;
    std::map<const QObject*, Route> routes_;
};

}  // namespace brevolt
