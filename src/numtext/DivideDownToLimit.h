// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numtext/Separators.h"

namespace brevolt {

// Keeps a typed number under its field's limit: after one pass through the general text, the
// value is divided by 10 while it is above the limit. The limit must not be negative.
void DivideDownToLimit(double& value, double limit, const Separators& separators);

}  // namespace brevolt
