// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevolt {

// The units of the quick converter's size fields, each 1024 of the one before.
enum class SizeUnit { B, KB, MB, GB };

// The gigabyte of a disc label and a drive maker: 10^9 bytes, some 7 % less than the GB here.
inline constexpr double DecimalGigabyteBytes = 1e9;

// The largest value that may be typed into a unit's field: each stands for 1E+20 bytes, the
// gigabytes rounded up to a whole number.
double SizeLimit(SizeUnit unit);

// A size in one unit expressed in another.
double ConvertSize(double value, SizeUnit from, SizeUnit to);

}  // namespace brevolt
