// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "sheet/WorkingSheet.h"

namespace brevolt {

// A result's working as the rich text of its tooltip: the steps in a table, what the window shows
// or why it shows nothing, and a small stacked bar of how the space divides, with its legend.
QString WorkingHtml(const WorkingSheet& sheet);

}  // namespace brevolt
