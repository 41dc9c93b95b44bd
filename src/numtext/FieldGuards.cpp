#include "numtext/FieldGuards.h"

#include <cmath>

#include "numtext/LeadingNumber.h"
#include "numtext/NumberText.h"
#include "numtext/TextToNumber.h"

namespace brevolt {

void CleanNumberText(std::string& text, const Separators& separators) {
    if (!text.empty() && !IsNumberText(text, separators))
        text = NumberText(std::fabs(LeadingNumber(text, separators)), separators);
}

void AbsNumberText(std::string& text, const Separators& separators) {
    if (text.empty()) return;
    const auto value = TextToNumber(text, separators);
    if (value && *value < 0) text = NumberText(*value * -1, separators);
}

}  // namespace brevolt
