// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "text/Tr.h"
#include "ui/Problem.h"

namespace brevolt {

namespace {

// Owns the open forms and runs their handlers, while the host draws the windows. Dispatch keeps
// the form on the running_ stack during its handler, reports what the handler throws and then
// refreshes the windows. A closed form moves from open_ to discarded_ and is destroyed only once
// no handler is running, so a handler can close its own window and still return into a live
// object.
void ReportFailure(const Form& form, std::string_view handler, std::string_view reason) {
    //: %1.%2 names the window and its handler, %3 says what went wrong.
    ReportProblem(Fill(Tr("WindowRegistry", "%1.%2 failed: %3"),
                       {WindowName(typeid(form)), handler, reason}));
}

}  // namespace

// Closes the windows without running any Form_Unload.
WindowRegistry::~WindowRegistry() {
    for (auto& entry : open_) host_.Close(*entry.form);
}

void WindowRegistry::Show(std::type_index type) {
    if (Form* open = Find(type)) {
        host_.Present(*open);
        return;
    }
    // Listed before Form_Load runs, because Dispatch ignores a form that is not open, and a Show
    // of the same type from that handler then finds this one. An unregistered type throws in Make
    // before anything is listed.
    open_.push_back({type, Make(type)});
    Form& form = *open_.back().form;
    host_.Open(form);
    Dispatch(form, "Form_Load", [&form] { form.Form_Load(); });
    // Form_Load may have closed its own window, and the form may be destroyed by now; IsOpen only
    // compares its address.
    if (IsOpen(form)) host_.Present(form);
}

Form* WindowRegistry::Find(std::type_index type) const {
    const auto entry =
        std::find_if(open_.begin(), open_.end(), [&](const Entry& e) { return e.type == type; });
    return entry == open_.end() ? nullptr : entry->form.get();
}

void WindowRegistry::Show(Form& form) {
    host_.Refresh(form);
    host_.Present(form);
}

void WindowRegistry::Unload(Form& form) {
    if (!IsOpen(form)) return;
    Dispatch(form, "Form_Unload", [&form] { form.Form_Unload(); });
    // Does nothing when Form_Unload has already led to the form being discarded.
    Discard(form);
}

// Closes the newest window first and runs no Form_Unload.
void WindowRegistry::EndProgram() {
    while (!open_.empty()) Discard(*open_.back().form);
    host_.Quit();
}

void WindowRegistry::Dispatch(Form& form, std::string_view handler,
                              const std::function<void()>& run) {
    if (!IsOpen(form)) return;
    running_.push_back(&form);
    // A handler's failure must not take the program down.
    try {
        run();
    } catch (const std::exception& error) {
        ReportFailure(form, handler, error.what());
    } catch (...) {
        ReportFailure(form, handler, Tr("WindowRegistry", "unknown exception"));
    }
    // Popped before the test below, so that only the outermost handler finds the stack empty and
    // frees the discarded forms.
    running_.pop_back();
    // A handler may have changed controls in windows other than its own.
    RefreshAll();
    if (running_.empty()) discarded_.clear();
}

bool WindowRegistry::IsOpen(const Form& form) const {
    return std::any_of(open_.begin(), open_.end(),
                       [&](const Entry& e) { return e.form.get() == &form; });
}

Form* WindowRegistry::Opener(const Form& shown) const {
    // Searches from the innermost handler outwards. When a handler of A shows B and B's Form_Load
    // is running, the stack is A, B, and the opener of B is A.
    for (auto form = running_.rbegin(); form != running_.rend(); ++form)
        if (*form != &shown && IsOpen(**form)) return *form;
    return nullptr;
}

std::vector<std::type_index> WindowRegistry::Types() const {
    std::vector<std::type_index> types;
    for (const auto& [type, make] : makers_) types.push_back(type);
    return types;
}

std::unique_ptr<Form> WindowRegistry::Make(std::type_index type) const {
    const auto maker = makers_.find(type);
    if (maker == makers_.end())
        throw std::logic_error(
            Fill(Tr("WindowRegistry", "window not registered: %1"), {WindowName(type)}));
    return maker->second();
}

std::vector<Form*> WindowRegistry::OpenForms() const {
    std::vector<Form*> forms;
    for (const auto& entry : open_) forms.push_back(entry.form.get());
    return forms;
}

void WindowRegistry::Discard(Form& form) {
    const auto entry = std::find_if(open_.begin(), open_.end(),
                                    [&](const Entry& e) { return e.form.get() == &form; });
    if (entry == open_.end()) return;
    host_.Close(form);
    // Moved out before the erase, which would otherwise destroy a form whose handler may still be
    // running.
    discarded_.push_back(std::move(entry->form));
    open_.erase(entry);
    if (running_.empty()) discarded_.clear();
}

void WindowRegistry::RefreshAll() {
    for (const auto& entry : open_) host_.Refresh(*entry.form);
}

}  // namespace brevolt
