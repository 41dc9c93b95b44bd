// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/DivideDownToLimit.h"

#include "numtext/LeadingNumber.h"
#include "numtext/NumberText.h"

namespace brevolt {

void DivideDownToLimit(double& value, double limit, const Separators& separators) {
    value = LeadingNumber(NumberText(value, separators), separators);
    // Stopping at zero keeps a negative limit, which division can never reach, from looping.
    while (value > limit && value > 0) value /= 10;
}

}  // namespace brevolt
