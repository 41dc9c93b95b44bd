// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/quick/LengthFields.h"
#include "numtext/Separators.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The time fields from a source field: the steps, and the texts the fields show.
WorkingSheet LengthSheet(const LengthChain& chain, const Separators& separators);

// The time fields' texts as one line: "1:30:15, 90.25 min, 135375 frames".
std::string LengthShownText(const std::string& hours, const std::string& minutes,
                            const std::string& seconds, const std::string& length,
                            const std::string& frames);

}  // namespace brevolt
