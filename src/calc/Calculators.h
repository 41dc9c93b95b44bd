// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numtext/Separators.h"
#include "settings/FitSettings.h"
#include "settings/Settings.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

// Tells the registry how to make the five calculator windows of the 25-line file and the Advanced
// dialog.
void RegisterCalculators(WindowRegistry& windows, Settings& settings, const Separators& separators);
// The same, and the Fit to Size window, which keeps its fields in the second record.
void RegisterCalculators(WindowRegistry& windows, Settings& settings, FitSettings& fitSettings,
                         const Separators& separators);

}  // namespace brevolt
