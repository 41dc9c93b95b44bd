// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/fit/FitBudget.h"
#include "numtext/Separators.h"
#include "sheet/WorkingSheet.h"

namespace brevolt {

// The working's title, also for a fit that was not computed.
std::string FitSheetTitle();

// The fit's working: the budget step by step, the container model as its own step, and the parts
// of the target for the bar. A refused fit shows nothing and says why.
WorkingSheet FitSheet(const FitSteps& steps, const Separators& separators);

// The second try's working.
WorkingSheet CorrectionSheet(const FitCorrection& correction, const Separators& separators);

}  // namespace brevolt
