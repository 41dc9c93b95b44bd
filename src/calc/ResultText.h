// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "numtext/Separators.h"

namespace brevolt {

// A calculator's result as its box shows it: rounded to a whole number, and empty when it is not
// above 0 (a result below one half rounds to nothing and shows empty too).
std::string WholeResultText(double result, const Separators& separators);

// Brevolt's kbps is KB × 8 per second with 1 KB = 1024 bytes: 1024 bits per second, where the k of
// other programs (ffmpeg's -b:v 1400k) is 1000.
inline constexpr double BitsPerSecondPerKbps = 1024;

// A bitrate in kbps as bits per second for another program, or empty when its box shows nothing.
std::string BitsPerSecondText(double kbps);

}  // namespace brevolt
