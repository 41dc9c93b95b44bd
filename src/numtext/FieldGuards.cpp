// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/FieldGuards.h"

#include <cmath>

#include "numtext/DivideDownToLimit.h"
#include "numtext/LeadingNumber.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "numtext/TextToNumber.h"

namespace brevolt {

// These guards rewrite a field's text in place and leave an empty one empty. Each reads and writes
// with the same separators, so one guard's result can be passed to the next.
void CleanNumberText(std::string& text, const Separators& separators) {
    if (!text.empty() && !IsNumberText(text, separators))
        text = NumberText(std::fabs(LeadingNumber(text, separators)), separators);
}

void AbsNumberText(std::string& text, const Separators& separators) {
    if (text.empty()) return;
    const auto value = TextToNumber(text, separators);
    // A text that is no number gives no value here and stays as it is.
    if (value && *value < 0) text = NumberText(*value * -1, separators);
}

void LimitNumberText(std::string& text, double limit, const Separators& separators) {
    if (text.empty()) return;
    double value = LeadingNumber(text, separators);
    // With a limit of 100, 1234 becomes 123.4 and then 12.34.
    DivideDownToLimit(value, limit, separators);
    text = NumberText(value, separators);
}

void LimitNumberTextAbove(std::string& text, double limit, const Separators& separators) {
    if (!text.empty() && LeadingNumber(text, separators) > limit)
        LimitNumberText(text, limit, separators);
}

void WholeNumberText(std::string& text, const Separators& separators) {
    if (text.empty()) return;
    // The floor goes downwards for negatives too: -2.5 becomes -3.
    const double value = TextToNumber(text, separators).value_or(LeadingNumber(text, separators));
    text = NumberText(FloorInt(value), separators);
}

}  // namespace brevolt
