// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevolt {

// The one rule every helper applies to a real that is not finite: an infinity becomes the largest
// finite real of its sign and a NaN becomes 0, so no inf or nan can reach a field or a file.
double Finite(double value);

}  // namespace brevolt
