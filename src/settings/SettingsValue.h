// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brevolt {

// Reads one value of the settings file: optional blanks (space, tab), an optional sign, digits
// with an optional "." fraction, an optional exponent, optional blanks. "." is the decimal point
// whatever the user's regional settings. Empty when the text is not such a number or it is too
// large for a real.
std::optional<double> ParseSettingsValue(std::string_view text);

// Writes a real as the settings file holds it: its general text with at most 15 significant
// digits and "." as the decimal point, whatever the user's regional settings. Every text it gives
// reads back with ParseSettingsValue.
std::string SettingsRealText(double value);

}  // namespace brevolt
