// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTable.h"

#include <algorithm>

#include "app/AboutWin.h"
#include "app/DefaultW.h"
#include "app/MainProg.h"
#include "app/WebUpdate.h"
#include "calc/audio/AudioCalc.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/fit/FitCalc.h"
#include "calc/hdspace/HDCalc.h"
#include "calc/interleave/Advanced.h"
#include "calc/quick/QuickC.h"
#include "calc/video/BitrateCalc.h"

namespace brevolt::test {
namespace {

// Every window the player can open, guarded fields or not.
const std::vector<WindowFacts>& KnownWindows() {
    // The table is built on the first call and kept for the whole run, so references and iterators
    // into it stay valid. An empty list means the window is known but has no guarded field, which
    // is not the same as a window missing from the table.
    static const std::vector<WindowFacts> windows = {
        {typeid(BitrateCalc),
         {"MLength", "Audio", "CDs", "Capacity", "Extra", "Time1", "Time2", "Time3", "Result"}},
        {typeid(AudioCalc), {"MLength", "Source", "Target", "Result"}},
        {typeid(AVISplit), {"AVIsize", "Frames", "Size1", "Size2", "KeyFs"}},
        {typeid(HDCalc), {"MLength", "Video1", "Video2", "MP2"}},
        {typeid(QuickC), {"GB", "MB", "KB", "B", "Time1", "Time2", "Time3", "Min", "Frames"}},
        {typeid(FitCalc),
         {"Size", "Parts", "Margin", "Time1", "Time2", "Time3", "PictureWidth", "PictureHeight",
          "Fps", "Track1Kbps", "Track2Kbps", "Track3Kbps", "Track4Kbps", "Subtitles", "Attachments",
          "FirstSize", "Result", "Corrected"}},
        {typeid(Advanced), {}},
        {typeid(MainProg), {}},
        {typeid(DefaultW), {}},
        {typeid(AboutWin), {}},
        {typeid(WebUpdate), {}},
    };
    return windows;
}

}  // namespace

std::optional<std::vector<const Control*>> GuardedFields(const Form& form) {
    const auto& known = KnownWindows();
    // A form's dynamic type is the window type the registry made it as.
    const auto facts = std::find_if(known.begin(), known.end(), [&](const WindowFacts& window) {
        // The match is exact: a class derived from a listed window would need its own entry.
        return window.type == std::type_index(typeid(form));
    });
    // No value stands for an unknown window, while a known one such as Advanced gives an empty
    // vector, so a caller can tell the two apart.
    if (facts == known.end()) return std::nullopt;
    std::vector<const Control*> fields;
    // The fields come in the order of the form's controls, not that of the table. A listed name
    // selects a control only when it equals its Name exactly, and a name that matches none adds
    // nothing.
    for (const Control* control : form.Controls())
        if (std::find(facts->guardedFields.begin(), facts->guardedFields.end(), control->Name) !=
            facts->guardedFields.end())
            fields.push_back(control);
    return fields;
}

}  // namespace brevolt::test
