// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/DurationTexts.h"

#include "numtext/FormatPattern.h"
#include "numtext/NumberText.h"
#include "numtext/SplitDuration.h"

namespace brevolt {

// Splits the length, then writes hours and minutes as plain integers; the seconds alone go through
// the pattern and the regional separators.
DurationTexts DurationTextsOf(double seconds, const Separators& separators) {
    const Duration d = SplitDuration(seconds);
    return {IntegerText(d.hours), IntegerText(d.minutes),
            FormatPattern(d.seconds, "00.00", separators)};
}

}  // namespace brevolt
