// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/audio/AudioBitrate.h"
#include "numtext/Separators.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The working's title, also for a result the window did not compute.
std::string AudioBitrateSheetTitle();

// The audio bitrate's working, built from the steps it was computed through, with the result as
// the window shows it.
WorkingSheet AudioBitrateSheet(const AudioBitrateSteps& steps, const Separators& separators);

}  // namespace brevolt
