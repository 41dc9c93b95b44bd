// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ui/Form.h"
#include "ui/WindowHost.h"

namespace brevolt {

// Keeps the window rules: a window exists at most once; showing creates it and runs its Load when
// it is not open, otherwise brings it to the front; unloading discards it; ending the program
// closes every window without running handlers.
class WindowRegistry {
  public:
    explicit WindowRegistry(WindowHost& host) : host_(host) {}
    ~WindowRegistry();

    // How a window of type T is made; every window type is registered once at start-up.
    template <class T>
    void Register(std::function<std::unique_ptr<T>()> make) {
        makers_[typeid(T)] = [make = std::move(make)]() -> std::unique_ptr<Form> { return make(); };
    }

    template <class T>
    void Show() {
        Show(typeid(T));
    }
    // The open window of type T, or none.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    // Shows the window of a registered type.
    void Show(std::type_index type);
    // Shows an open form (a window that shows itself from its own Load).
    void Show(Form& form);
    // Runs the form's Unload handler, then discards it.
    void Unload(Form& form);
    // Closes every window at once without running handlers, and ends the event loop.
    void EndProgram();

    // Runs a handler of an open form, then brings every open window up to date. A handler that
    // fails is reported by its window and name, and the window keeps its last state.
    void Dispatch(Form& form, std::string_view handler, const std::function<void()>& run);
    bool IsOpen(const Form& form) const;
    bool IsRegistered(std::type_index type) const { return makers_.contains(type); }
    // The window whose handler is showing `shown`: the innermost one running, other than it.
    Form* Opener(const Form& shown) const;
    std::vector<Form*> OpenForms() const;
    WindowHost& Host() { return host_; }
    // Every registered window type.
    std::vector<std::type_index> Types() const;
    // A window's form as declared, neither loaded nor shown: what lists the texts of every window
    // for the translators reads it.
    std::unique_ptr<Form> Make(std::type_index type) const;

  private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<Form> form;
    };

    Form* Find(std::type_index type) const;
    void Discard(Form& form);
    void RefreshAll();

    WindowHost& host_;
    std::map<std::type_index, std::function<std::unique_ptr<Form>()>> makers_;
    std::vector<Entry> open_;
    // Forms unloaded while a handler ran: freed once no handler is running.
    std::vector<std::unique_ptr<Form>> discarded_;
    std::vector<Form*> running_;  // the forms whose handlers run, innermost last
};

}  // namespace brevolt
