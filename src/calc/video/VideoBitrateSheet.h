#pragma once

#include "calc/video/VideoBitrate.h"
#include "numtext/Separators.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The video bitrate's working, built from the steps it was computed through, with the result as
// the window shows it.
WorkingSheet VideoBitrateSheet(const VideoBitrateSteps& steps, const Separators& separators);

}  // namespace brevolt
