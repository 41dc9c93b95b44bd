// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/Platform.h"
#include "settings/FitSettings.h"
#include "settings/SaveResult.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "ui/Form.h"

namespace brevolt {

// The main window: opens every calculator, About and the maker's website, starts the desktop's
// calculator, and keeps the settings file. Closing it ends the program.
class MainProg : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "MainProg";
    // With the Fit to Size window's record, its file Brevolt-fit.ini is read and saved beside the
    // 25-line file, at the same moments.
    MainProg(WindowRegistry& registry, Settings& settings, Platform& platform,
             FitSettings* fitSettings = nullptr);

    void Form_Load() override;
    void Form_Unload() override;

    // Settings file operations; InitDat is also run by the Load Defaults confirmation. A save
    // that fails says why in a message window.
    void CheckSettingsFile();
    void InitDat();
    SaveResult WriteSettingsFile();

    Picture TitleImage{*this, "TitleImage", {180, 150, 2400, 480}, "title.png"};
    Picture SubtitleImage{*this, "SubtitleImage", {2760, 190, 2610, 405}, "subtitle.png"};

    Frame Calculators{*this, "Calculators", {120, 720, 5292, 3516}, "Calculators"};
    Shape VideoBCFrame{*this, "VideoBCFrame", {3420, 180, 1812, 492}, {192, 0, 0}, 4, &Calculators};
    Label VideoBCLabel{*this,
                       "VideoBCLabel",
                       {120, 180, 3240, 492},
                       "Calculate the DivX ;-) Low-Motion bitrate based on movie length and target "
                       "size.",
                       &Calculators};
    Button VideoBC{*this, "VideoBC", {3480, 240, 1692, 372}, "Video Bitrate Calc", &Calculators};
    Shape HDCFrame{*this, "HDCFrame", {3420, 720, 1812, 492}, {128, 128, 0}, 4, &Calculators};
    Label HDCLabel{*this,
                   "HDCLabel",
                   {120, 720, 3240, 492},
                   "Calculate the space for the AVI and WAV or AC3 files produced by DVD2Mpeg or "
                   "Flask.",
                   &Calculators};
    Button HDC{*this, "HDC", {3480, 780, 1692, 372}, "HD Space Calc", &Calculators};
    Shape AudioBCFrame{*this, "AudioBCFrame", {3420, 1260, 1812, 492}, {128, 0, 128},
                       4,     &Calculators};
    Label AudioBCLabel{*this,
                       "AudioBCLabel",
                       {120, 1260, 3240, 492},
                       "Calculate the optimal MP3/WMA bitrate after encoding the video.",
                       &Calculators};
    Button AudioBC{*this, "AudioBC", {3480, 1320, 1692, 372}, "Audio Bitrate Calc", &Calculators};
    Shape AVISplitCFrame{*this, "AVISplitCFrame", {3420, 1800, 1812, 492}, {0, 128, 0},
                         4,     &Calculators};
    Label AVISplitCLabel{*this,
                         "AVISplitCLabel",
                         {120, 1800, 3240, 492},
                         "Calculate which frames to delete for spliting the AVI to 2 or 3 parts.",
                         &Calculators};
    Button AVISplitC{
        *this, "AVISplitC", {3480, 1860, 1692, 372}, "AVI Splitting Calc", &Calculators};
    Shape FitCFrame{*this, "FitCFrame", {3420, 2340, 1812, 492}, {176, 88, 0}, 4, &Calculators};
    Label FitCLabel{*this,
                    "FitCLabel",
                    {120, 2340, 3240, 492},
                    "Calculate the video bitrate that fits MKV, MP4, WebM or AVI to a disc, stick "
                    "or upload limit.",
                    &Calculators};
    Button FitC{*this, "FitC", {3480, 2400, 1692, 372}, "Fit to Size", &Calculators};
    Shape Rule{*this, "Rule", {120, 2850, 5052, 90}, {128, 128, 128}, 1, &Calculators};
    Shape QuickConFrame{*this, "QuickConFrame", {780, 2940, 1812, 492}, {128, 128, 128},
                        4,     &Calculators};
    Button QuickCon{*this, "QuickCon", {840, 3000, 1692, 372}, "Quick Converter", &Calculators};
    Shape WinCalcFrame{*this, "WinCalcFrame", {2700, 2940, 1812, 492}, {128, 128, 128},
                       4,     &Calculators};
    Button WinCalc{*this, "WinCalc", {2760, 3000, 1692, 372}, "Windows Calculator", &Calculators};

    Frame ExtraFrame{*this, "ExtraFrame", {120, 4260, 5292, 1212}, "Extra"};
    Shape AboutFrame{*this, "AboutFrame", {780, 180, 1812, 492}, {0, 0, 0}, 4, &ExtraFrame};
    Button About{*this, "About", {840, 240, 1692, 372}, "About...", &ExtraFrame};
    Shape WebsFrame{*this, "WebsFrame", {2700, 190, 1812, 492}, {0, 0, 192}, 4, &ExtraFrame};
    Button Webs{*this, "Webs", {2760, 250, 1692, 372}, "Quindel's Website", &ExtraFrame};
    Shape SettingsFrame{*this, "SettingsFrame", {60, 660, 5172, 492}, {0, 128, 128},
                        4,     &ExtraFrame};
    Button SaveSettings{*this, "SaveSettings", {120, 720, 1812, 372}, "Save Settings", &ExtraFrame};
    Button Defaults{*this, "Defaults", {1920, 720, 1452, 372}, "Load Defaults", &ExtraFrame};
    CheckBox SaveOnExit{
        *this, "SaveOnExit", {3360, 720, 1812, 372}, "Save Settings On Exit", &ExtraFrame};

  private:
    // The button's Click shows the window of type Window.
    template <class Window>
    void Opens(Button& button);
    // A button whose window is not registered would do nothing: it is disabled, and says why.
    void DisableButtonsOfMissingWindows();

    void WinCalc_Click();
    void Webs_Click();
    void SaveSettings_Click();
    // Says why the save failed, in a message window.
    void ShowSaveFailure(const std::filesystem::path& file, const SaveResult& result);
    // The Fit to Size window's file, when the main window keeps it.
    SaveResult WriteFitSettingsFile();
    // Saves at the end of the program, asking whether to try again while a save fails.
    void SaveOnExitTo(const std::filesystem::path& file, const std::function<SaveResult()>& save);

    Settings& settings_;
    SettingsFile settingsFile_;
    FitSettings* fitSettings_;
    FitSettingsFile fitSettingsFile_;
    Platform& platform_;
    std::vector<std::pair<Button*, std::type_index>> windowButtons_;
};

}  // namespace brevolt
