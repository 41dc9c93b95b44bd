// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/video/VideoBitrate.h"
#include "numtext/Separators.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The working's title, also for a result the window did not compute.
std::string VideoBitrateSheetTitle();

// The video bitrate's working, built from the steps it was computed through, with the result as
// the window shows it.
WorkingSheet VideoBitrateSheet(const VideoBitrateSteps& steps, const Separators& separators);

}  // namespace brevolt
