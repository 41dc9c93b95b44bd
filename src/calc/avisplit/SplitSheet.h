// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/DurationTexts.h"
#include "calc/avisplit/FileCuts.h"
#include "calc/avisplit/SplitPoints.h"
#include "numtext/Separators.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The split's cuts moved onto a media file's own keyframes (FileCutsOf), beside the MB each
// segment was asked to hold: the sizes given, then what is left for the last.
struct SplitOnFile {
    std::vector<FileCut> cuts{};
    std::vector<double> askedMB{};
};

// The split with the texts its boxes show: the entries, the frame count, the duration.
struct SplitShown {
    SplitTable table{};
    KeyframeSpacingSteps spacing{};
    std::vector<std::string> entries{};
    std::optional<std::int32_t> keyframes{};
    DurationTexts duration{};
    bool thirdShown = true;               // the window shows row #3 and the second range of row #2
    std::optional<SplitOnFile> onFile{};  // while the window shows the media file it took
};

// The split's working, built from the steps of its cuts, with the table as the window shows it.
WorkingSheet SplitSheet(const SplitShown& split, double frameRate, const Separators& separators);

}  // namespace brevolt
