#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/audio/AudioBitrate.h"
#include "calc/avisplit/SplitPoints.h"
#include "calc/hdspace/HDSpace.h"
#include "calc/quick/LengthFields.h"
#include "calc/quick/SizeFields.h"
#include "calc/video/VideoBitrate.h"
#include "numtext/Separators.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The working sheets of the calculations, each built from the steps the result was computed
// through, with the result as its window shows it.
WorkingSheet VideoBitrateSheet(const VideoBitrateSteps& steps, const Separators& separators);
WorkingSheet AudioBitrateSheet(const AudioBitrateSteps& steps, const Separators& separators);
WorkingSheet HDSpaceSheet(const HDSpaceWorking& working, const Separators& separators);

// The split with the texts its boxes show: the entries, the frame count, the duration.
struct SplitShown {
    SplitTable table{};
    KeyframeSpacingSteps spacing{};
    std::vector<std::string> entries{};
    std::optional<std::int32_t> keyframes{};
    DurationTexts duration{};
    bool thirdShown = true;  // the window shows row #3 and the second range of row #2
};
WorkingSheet SplitSheet(const SplitShown& split, double frameRate, const Separators& separators);

// The size fields from a source field: the three steps and the texts the fields show after the
// tidy, in the order GB, MB, KB, B.
WorkingSheet SizeSheet(const SizeChain& chain, const std::array<std::string, 4>& shown,
                       const Separators& separators);
WorkingSheet LengthSheet(const LengthChain& chain, const Separators& separators);
// The time fields' texts as one line: "1:30:15, 90.25 min, 135375 frames".
std::string LengthShownText(const std::string& hours, const std::string& minutes,
                            const std::string& seconds, const std::string& length,
                            const std::string& frames);

}  // namespace brevolt
