// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calc/Calculator.h"
#include "calc/interleave/Interleave.h"
#include "calc/interleave/InterleaveOwner.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

// The interleave setting shared by the windows that count the interleave overhead; OK stores it and
// tells the window that opened the dialog.
class Advanced : public Calculator {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Advanced";
    Advanced(WindowRegistry& registry, Settings& record, const Separators& regional);

    void Form_Load() override;

    // Shows the dialog for the window of type Owner, whose Advanced button was clicked.
    template <class Owner>
    static void OpenFor(WindowRegistry& windows) {
        windows.Show<Advanced>();
        if (Advanced* dialog = windows.Find<Advanced>())
            // Looked up again at OK: the owner may have been closed, or opened anew, meanwhile.
            dialog->findOwner_ = [&windows]() -> InterleaveOwner* { return windows.Find<Owner>(); };
    }

    Shape WindowBorder{*this, "WindowBorder", {36, 36, 2808, 2976}, {0, 0, 0}, 1};
    Frame InterleavingFrame{
        *this, "InterleavingFrame", {120, 60, 2652, 2532}, "Interleaving Settings"};
    Label InterleaveEveryCaption{*this,
                                 "InterleaveEveryCaption",
                                 {120, 600, 2052, 252},
                                 "Interleave audio every:",
                                 &InterleavingFrame};
    OptionArray InterlOpt{*this,
                          "InterlOpt",
                          {{120, 240, 2412, 252},
                           {120, 840, 1620, 252},
                           {120, 1440, 1620, 252},
                           {120, 1800, 1620, 252},
                           {120, 2160, 1620, 252}},
                          OptionCaptions(),
                          &InterleavingFrame};
    TextBox Itime{*this, "Itime", {1800, 840, 732, 288}, "400", &InterleavingFrame};
    Label FramesUnit{*this, "FramesUnit", {1596, 1200, 852, 252}, "(frames)", &InterleavingFrame};
    TextBox Iframe1{*this, "Iframe1", {1800, 1440, 732, 288}, "1", &InterleavingFrame};
    TextBox Iframe2{*this, "Iframe2", {1800, 1800, 732, 288}, "1", &InterleavingFrame};
    TextBox Iframe3{*this, "Iframe3", {1800, 2160, 732, 288}, "1", &InterleavingFrame};
    Button OkButton{*this, "OkButton", {600, 2640, 1692, 312}, "OK"};

  private:
    void InterlOpt_Click(int index);
    void OkButton_Click();

    // The captions of InterlOpt, one an InterleaveMode.
    static std::vector<std::string> OptionCaptions();
    // The selected option's mode, Off while none is selected.
    InterleaveMode SelectedMode() const;
    // The box of an interleave mode: Itime for Time, a frame box for each frames mode, none for
    // Off.
    TextBox* BoxOf(InterleaveMode mode);
    // InterlOverhead for the mode from its box; a box that gives no period (empty, not a number,
    // or 0) leaves the overhead as it was until OK validates the box.
    void SetOverheadFromBox(InterleaveMode mode);
    // What OK does to the box: a whole number, clamped to the box's range.
    void ValidateTimeBox();
    void ValidateFrameBox(TextBox& box);

    std::function<InterleaveOwner*()> findOwner_;
};

}  // namespace brevolt
