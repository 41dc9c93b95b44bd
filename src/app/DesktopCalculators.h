// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace brevolt {

// The desktop calculators a Linux user is likely to have, in the order they are looked for; the
// bare "calc" last, since on Linux that name is usually a terminal program, which shows nothing
// when started without one.
inline constexpr std::array<const char*, 8> DesktopCalculators = {
    "gnome-calculator", "kcalc",     "qalculate-qt", "qalculate-gtk",
    "galculator",       "mate-calc", "xcalc",        "calc"};

}  // namespace brevolt
