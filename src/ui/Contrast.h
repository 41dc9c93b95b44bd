// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Control.h"

namespace brevolt {

// WCAG 2's least contrasts: for text, for large text (18 points, or 14 points bold), and for the
// outlines that show where a control is.
inline constexpr double TextContrast = 4.5;
inline constexpr double LargeTextContrast = 3;
inline constexpr double OutlineContrast = 3;

// When a given colour is changed to read on its background: below the least contrast it is
// brought to the aimed one, so that the change makes it plainly readable, not only just.
struct Legibility {
    double least;
    double aim;
};
inline constexpr Legibility ReadableText{TextContrast, 7};  // 7: WCAG's enhanced level
inline constexpr Legibility VisibleOutline{OutlineContrast, TextContrast};

// WCAG 2's relative luminance: 0 for black, 1 for white.
double RelativeLuminance(const Rgb& colour);
// From 1 (the same luminance) to 21 (black and white), whichever of the two is lighter.
double ContrastRatio(const Rgb& a, const Rgb& b);

// The lightness of HSL, from 0 to 1, and the colour of the same hue and saturation at another.
double Lightness(const Rgb& colour);
Rgb WithLightness(const Rgb& colour, double lightness);

// The colour to draw on the background for a given one: the given colour where it has the least
// contrast, else its hue and saturation at the lightness nearest its own that has the aimed
// contrast, moved towards white on a dark background and towards black on a light one (or that end
// itself, where no lightness reaches the aim).
Rgb Readable(const Rgb& colour, const Rgb& background, Legibility need);

}  // namespace brevolt
