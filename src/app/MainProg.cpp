// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainProg.h"

#include <string>

#include "app/AboutWin.h"
#include "app/Addresses.h"
#include "app/DefaultW.h"
#include "app/DesktopCalculators.h"
#include "app/SettingsMessages.h"
#include "calc/audio/AudioCalc.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/fit/FitCalc.h"
#include "calc/hdspace/HDCalc.h"
#include "calc/quick/QuickC.h"
#include "calc/video/BitrateCalc.h"
#include "text/Tr.h"
#include "ui/Problem.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

namespace {

// The names looked for as one list, the last joined by the sentence itself.
std::string NoCalculatorTip() {
    // The sentence needs a name for each of its two places; with a single entry the loop would add
    // nothing and %1 would be empty.
    static_assert(DesktopCalculators.size() >= 2);
    std::string others;
    // Stops one short of the end: of the eight names, seven are joined with commas for %1 and
    // "calc" is left for %2.
    for (std::size_t i = 0; i + 1 < DesktopCalculators.size(); ++i)
        others += (i > 0 ? ", " : "") + std::string(DesktopCalculators[i]);
    //: %1 is the list of the programs looked for but the last, %2 the last.
    return Fill(Tr("MainProg", "No desktop calculator is installed: looked for %1 and %2."),
                {others, DesktopCalculators.back()});
}

}  // namespace

MainProg::MainProg(WindowRegistry& registry, Settings& settings, Platform& platform,
                   FitSettings* fitSettings)
    : Form(registry, Context, "Brevolt (release 4)", 5544, 5580),
      settings_(settings),
      fitSettings_(fitSettings),
      platform_(platform) {
    look.border = Rgb{0, 0, 192};
    look.borderWidth = 3;
    look.borderStyle = Stroke::Dashed;
    Rule.look.rule = true;
    Rule.look.strokeStyle = Stroke::Dotted;
    SaveOnExit.Value = 1;
    // A size smaller than the buttons' keeps each description within its two lines.
    for (Label* description :
         {&VideoBCLabel, &HDCLabel, &AudioBCLabel, &AVISplitCLabel, &FitCLabel})
        description->look.pointSize = 7.5;
    TitleImage.AccessibleName = "Brevolt";
    SubtitleImage.AccessibleName = "Video bitrate, space, audio, splitting and conversions";

    if (!platform_.HasCalculator()) {
        WinCalc.Enabled = false;
        WinCalc.ToolTip = NoCalculatorTip();
    }

    Opens<BitrateCalc>(VideoBC);
    Opens<HDCalc>(HDC);
    Opens<AudioCalc>(AudioBC);
    Opens<AVISplit>(AVISplitC);
    Opens<FitCalc>(FitC);
    Opens<QuickC>(QuickCon);
    Opens<AboutWin>(About);
    Opens<DefaultW>(Defaults);
    On(WinCalc, Event::Click, &MainProg::WinCalc_Click);
    On(Webs, Event::Click, &MainProg::Webs_Click);
    On(SaveSettings, Event::Click, &MainProg::SaveSettings_Click);
}

// Connects the click and also records the button with its window's type, which is what
// DisableButtonsOfMissingWindows goes through. A button connected with On alone would escape that
// check.
template <class Window>
void MainProg::Opens(Button& button) {
    On(button, Event::Click, [this] { windows.Show<Window>(); });
    windowButtons_.emplace_back(&button, typeid(Window));
}

void MainProg::Form_Load() {
    CheckSettingsFile();
    DisableButtonsOfMissingWindows();
}

// A missing window costs only its own button: that one is disabled and reported, and the loop goes
// on to the rest.
void MainProg::DisableButtonsOfMissingWindows() {
    for (const auto& [button, window] : windowButtons_) {
        if (windows.IsRegistered(window)) continue;
        button->Enabled = false;
        //: %1.%2 names the window and its button, %3 the button's window.
        ReportProblem(Fill(Tr("MainProg", "%1.%2 is disabled: its window %3 is not registered"),
                           {WindowName(typeid(*this)), button->Name, WindowName(window)}));
    }
}

// The two files are saved independently, so giving up on the first still leaves the second its
// turn. The program ends whether or not anything was saved.
void MainProg::Form_Unload() {
    if (SaveOnExit.Value == 1) {
        SaveOnExitTo(settingsFile_.Path(), [this] { return WriteSettingsFile(); });
        if (fitSettings_)
            SaveOnExitTo(fitSettingsFile_.Path(), [this] { return WriteFitSettingsFile(); });
    }
    windows.EndProgram();
}

// Repeats the save until it succeeds or the question is answered with false. The save comes as a
// function because each round has to write afresh: a failure, a retry and a success make two
// writes, one report and one question.
void MainProg::SaveOnExitTo(const std::filesystem::path& file,
                            const std::function<SaveResult()>& save) {
    // Said on standard error, which a session's log keeps, and asked where it can be.
    for (SaveResult saved = save(); !saved; saved = save()) {
        // Built anew in each round, since a retry can fail for another reason than the try before
        // it.
        const std::string text = SaveFailureText(file, saved);
        ReportProblem(text);
        if (!platform_.AskRetryOrQuit(std::string(SaveFailedTitle), text)) break;
    }
}

void MainProg::CheckSettingsFile() {
    // The box's value travels through a 16-bit local and is written back after the call, which may
    // have changed it.
    auto state = static_cast<std::int16_t>(SaveOnExit.Value);
    const StartReport report = settingsFile_.CheckSettingsFile(settings_, state);
    SaveOnExit.Value = state;
    if (const auto text = StartReportText(settingsFile_.Path(), report)) ReportProblem(*text);
    if (!fitSettings_) return;
    const FitSettingsReport fitReport = fitSettingsFile_.Load(*fitSettings_);
    if (const auto text = FitReportText(fitSettingsFile_.Path(), fitReport)) ReportProblem(*text);
}

// Resets the settings in memory as well as in the files. A failed write is shown but does not stop
// the rest: the box is already updated by then, and the fit settings are still reset and saved.
void MainProg::InitDat() {
    auto state = static_cast<std::int16_t>(SaveOnExit.Value);
    const SaveResult saved = settingsFile_.InitDat(settings_, state);
    SaveOnExit.Value = state;
    if (!saved) ShowSaveFailure(settingsFile_.Path(), saved);
    if (!fitSettings_) return;
    *fitSettings_ = FitSettings{};
    if (const SaveResult fitSaved = WriteFitSettingsFile(); !fitSaved)
        ShowSaveFailure(fitSettingsFile_.Path(), fitSaved);
}

SaveResult MainProg::WriteFitSettingsFile() {
    // Without fit settings no file is touched and a default result is returned; SaveSettings_Click
    // relies on this, as it calls without a null check.
    return fitSettings_ ? fitSettingsFile_.Save(*fitSettings_) : SaveResult{};
}

SaveResult MainProg::WriteSettingsFile() {
    return settingsFile_.WriteSettingsFile(settings_, static_cast<std::int16_t>(SaveOnExit.Value));
}

// Only tells the user, with no retry, since the program goes on and saving can be tried again; on
// exit SaveOnExitTo asks instead.
void MainProg::ShowSaveFailure(const std::filesystem::path& file, const SaveResult& result) {
    platform_.ShowMessage(std::string(SaveFailedTitle), SaveFailureText(file, result));
}

void MainProg::WinCalc_Click() { platform_.StartCalculator(); }

void MainProg::Webs_Click() { platform_.OpenInBrowserWindow(WebsiteAddress); }

void MainProg::SaveSettings_Click() {
    // Each result lives only in its own if, so a failure of the first save is shown and the second
    // is still attempted.
    if (const SaveResult saved = WriteSettingsFile(); !saved)
        ShowSaveFailure(settingsFile_.Path(), saved);
    if (const SaveResult saved = WriteFitSettingsFile(); !saved)
        ShowSaveFailure(fitSettingsFile_.Path(), saved);
}

}  // namespace brevolt
