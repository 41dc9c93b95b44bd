// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Platform.h"
#include "numtext/Separators.h"
#include "settings/FitSettings.h"
#include "settings/Settings.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

// Tells the registry how to make every window of the program, each with what it needs.
void RegisterWindows(WindowRegistry& windows, Settings& settings, FitSettings& fitSettings,
                     const Separators& separators, Platform& platform);

}  // namespace brevolt
