#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/DurationTexts.h"
#include "calc/avisplit/SplitPoints.h"
#include "numtext/Separators.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The split with the texts its boxes show: the entries, the frame count, the duration.
struct SplitShown {
    SplitTable table{};
    KeyframeSpacingSteps spacing{};
    std::vector<std::string> entries{};
    std::optional<std::int32_t> keyframes{};
    DurationTexts duration{};
    bool thirdShown = true;  // the window shows row #3 and the second range of row #2
};

// The split's working, built from the steps of its cuts, with the table as the window shows it.
WorkingSheet SplitSheet(const SplitShown& split, double frameRate, const Separators& separators);

}  // namespace brevolt
