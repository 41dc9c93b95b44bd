#pragma once

#include <optional>
#include <string_view>

namespace brevolt {

// Reads one value of the settings file: optional blanks (space, tab), an optional sign, digits
// with an optional "." fraction, an optional exponent, optional blanks. "." is the decimal point
// whatever the user's regional settings. Empty when the text is not such a number or it is too
// large for a real.
std::optional<double> ParseSettingsValue(std::string_view text);

}  // namespace brevolt
