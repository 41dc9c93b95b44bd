// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ResultText.h"

#include <cmath>

#include "numtext/Finite.h"
#include "numtext/FormatPattern.h"

namespace brevolt {

std::string WholeResultText(double result, const Separators& separators) {
    return result > 0 ? FormatPattern(result, "#", separators) : "";
}

std::string BitsPerSecondText(double kbps) {
    if (WholeResultText(kbps, Separators{}).empty()) return "";
    // A whole number, which every encoder reads (ffmpeg's -b:v 1434510), taken down so that the
    // encoder never aims above the bitrate that fits.
    return FormatPattern(std::floor(Finite(kbps * BitsPerSecondPerKbps)), "0", Separators{});
}

}  // namespace brevolt
