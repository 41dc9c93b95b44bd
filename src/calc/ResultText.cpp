#include "calc/ResultText.h"

#include "numtext/FormatPattern.h"

namespace brevolt {

std::string WholeResultText(double result, const Separators& separators) {
    return result > 0 ? FormatPattern(result, "#", separators) : "";
}

}  // namespace brevolt
