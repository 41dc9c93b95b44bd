// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "calc/quick/SizeFields.h"
#include "numtext/Separators.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The working's title, also for a result the window did not compute.
std::string SizeSheetTitle();

// The size fields from a source field: the three steps and the texts the fields show after the
// tidy, in the order GB, MB, KB, B.
WorkingSheet SizeSheet(const SizeChain& chain, const std::array<std::string, 4>& shown,
                       const Separators& separators);

}  // namespace brevolt
