// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brevolt {
namespace {

// Measures the contrast of two colours as WCAG defines it and shifts a colour's lightness until it
// can be read on a background. Luminance is computed from linearised channels, while the shifting
// is done in HSL so that hue and saturation are kept as far as rounding allows. Readable ties the
// two together: it tries lightnesses through WithLightness and judges each by its contrast.
double Linear(unsigned char channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

unsigned char Channel(double value) {
    // Clamped first, since rounding errors can leave a value just outside 0 to 1.
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

struct Hsl {
    double hue;  // 0 to 6, in sixths of the circle
    double saturation;
    double lightness;
};

Hsl ToHsl(const Rgb& colour) {
    const double r = colour.red / 255.0, g = colour.green / 255.0, b = colour.blue / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double chroma = high - low;
    const double lightness = (high + low) / 2;
    // Greys leave here: black and white would make the divisor below 0, and a grey has no hue to
    // compute.
    if (chroma == 0) return {0, 0, lightness};
    const double saturation = chroma / (1 - std::abs(2 * lightness - 1));
    // Adding 6 keeps the hue from going negative when red leads and blue exceeds green: -0.5
    // becomes 5.5.
    double hue = high == r   ? std::fmod((g - b) / chroma + 6, 6)
                 : high == g ? (b - r) / chroma + 2
                             : (r - g) / chroma + 4;
    return {hue, saturation, lightness};
}

Rgb FromHsl(const Hsl& hsl) {
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double x = chroma * (1 - std::abs(std::fmod(hsl.hue, 2) - 1));
    const double m = hsl.lightness - chroma / 2;
    const std::array<std::array<double, 3>, 6> sectors = {{{chroma, x, 0},
                                                           {x, chroma, 0},
                                                           {0, chroma, x},
                                                           {0, x, chroma},
                                                           {x, 0, chroma},
                                                           {chroma, 0, x}}};
    // The whole part of the hue picks the sector, 2.5 giving sector 2; the cap keeps a hue of 6
    // inside the array.
    const auto& [r, g, b] = sectors[static_cast<std::size_t>(std::min(hsl.hue, 5.999))];
    return {Channel(r + m), Channel(g + m), Channel(b + m)};
}

}  // namespace

double RelativeLuminance(const Rgb& colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double ContrastRatio(const Rgb& a, const Rgb& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double Lightness(const Rgb& colour) { return ToHsl(colour).lightness; }

Rgb WithLightness(const Rgb& colour, double lightness) {
    Hsl hsl = ToHsl(colour);
    hsl.lightness = std::clamp(lightness, 0.0, 1.0);
    return FromHsl(hsl);
}

Rgb Readable(const Rgb& colour, const Rgb& background, Legibility need) {
    // A colour that has the least contrast is left alone; one that is changed must reach the aim.
    if (ContrastRatio(colour, background) >= need.least) return colour;
    const double ground = RelativeLuminance(background);
    const Rgb white{255, 255, 255}, black{0, 0, 0};
    const bool lighten = ContrastRatio(white, background) >= ContrastRatio(black, background);
    // Along the way to the far end the luminance only grows (or only falls): past the
    // background's, the contrast does too, so the nearest lightness that has the aim is found by
    // halving.
    const auto enough = [&](const Rgb& candidate) {
        const double luminance = RelativeLuminance(candidate);
        return (lighten ? luminance > ground : luminance < ground) &&
               ContrastRatio(candidate, background) >= need.aim;
    };
    const double end = lighten ? 1 : 0;
    // If even the far end misses the aim, it is still the best this direction offers.
    if (!enough(WithLightness(colour, end))) return lighten ? white : black;
    double near = Lightness(colour), far = end;
    // `far` has the aim throughout, so it is the one returned. Twenty halvings narrow the gap to
    // under a millionth, much finer than a channel's 255 steps.
    for (int halving = 0; halving < 20; ++halving) {
        const double middle = (near + far) / 2;
        (enough(WithLightness(colour, middle)) ? far : near) = middle;
    }
    return WithLightness(colour, far);
}

}  // namespace brevolt
