// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the texts every window declares (its title, captions, accessible names and descriptions,
// tooltips) as calls lupdate reads, each filed under its window's class and its control's name,
// so that the translators' files hold them without the forms marking each one. A window's title is
// filed under its class alone.
#include <chrono>
#include <fstream>
#include <iostream>
#include <set>
#include <tuple>

#include "app/Platform.h"
#include "app/Windows.h"
#include "settings/Settings.h"
#include "ui/Problem.h"
#include "ui/WindowRegistry.h"

namespace {

using namespace brevolt;

// The forms are only built, never shown: nothing is asked of the desktop.
class NoHost final : public WindowHost {
    void Open(Form&) override {}
    void Present(Form&) override {}
    void Close(Form&) override {}
    void Refresh(Form&) override {}
    void ProcessEvents(std::chrono::milliseconds) override {}
    void Quit() override {}
};

class NoPlatform final : public Platform {
    void Beep() override {}
    std::chrono::steady_clock::time_point Now() override { return {}; }
    bool HasCalculator() override { return true; }
    void StartCalculator() override {}
    void OpenInBrowserWindow(const std::string&) override {}
    void ShowMessage(const std::string&, const std::string&) override {}
    bool AskRetryOrQuit(const std::string&, const std::string&) override { return false; }
};

bool HasWords(const std::string& text) {
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out + "\"";
}

bool IsCaptioned(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Button ||
           kind == ControlKind::CheckBox || kind == ControlKind::Frame ||
           kind == ControlKind::OptionButton;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: brevolt-form-texts OUTPUT.cpp\n";
        return 2;
    }
    NoHost host;
    NoPlatform platform;
    Settings settings = DefaultSettings();
    FitSettings fitSettings;
    const Separators separators;
    WindowRegistry windows(host);
    RegisterWindows(windows, settings, fitSettings, separators, platform);

    // (window, text, control), each once and in a stable order, so the file changes only with
    // the texts.
    std::set<std::tuple<std::string, std::string, std::string>> texts;
    for (const std::type_index type : windows.Types()) {
        const std::unique_ptr<Form> form = windows.Make(type);
        const std::string window = form->TextContext;
        if (HasWords(form->Caption)) texts.emplace(window, form->Caption, "");
        for (const Control* control : form->Controls()) {
            std::vector<std::string> shown = {control->AccessibleName,
                                              control->AccessibleDescription, control->ToolTip};
            if (IsCaptioned(control->Kind)) shown.push_back(control->Text);
            for (const std::string& text : shown)
                if (HasWords(text)) texts.emplace(window, text, control->Name);
        }
    }
    std::ofstream out(argv[1]);
    out << "// Written by brevolt-form-texts for lupdate: the texts each window declares.\n";
    for (const auto& [window, text, control] : texts)
        out << (control.empty() ? "WindowTitle(" : "FormText(") << Literal(window) << ", "
            << Literal(text) << (control.empty() ? "" : ", " + Literal(control)) << ");\n";
    return out ? 0 : 1;
}
