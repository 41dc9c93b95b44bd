// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/hdspace/HDSpace.h"
#include "numtext/Separators.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The hard-disk space's working, built from the steps it was computed through, with the result as
// the window shows it.
WorkingSheet HDSpaceSheet(const HDSpaceWorking& working, const Separators& separators);

}  // namespace brevolt
