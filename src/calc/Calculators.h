// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numtext/Separators.h"
#include "settings/Settings.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

// Tells the registry how to make every calculator window and the Advanced dialog.
void RegisterCalculators(WindowRegistry& windows, Settings& settings, const Separators& separators);

}  // namespace brevolt
