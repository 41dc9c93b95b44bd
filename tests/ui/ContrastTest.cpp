// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ui/Contrast.h"

namespace brevolt {
namespace {

// Checks the colour arithmetic from the bottom up: luminance and contrast ratio against known
// figures, then changes of lightness, then Readable, whose results are judged with both. The tests
// run tables of named cases, and SCOPED_TRACE adds the case's name to a failure. They share only
// these constants, so they can run in any order.
constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb LightWindow{0xef, 0xef, 0xef};  // Qt's own light palette
constexpr Rgb DarkWindow{0x35, 0x35, 0x35};   // Adwaita-dark
constexpr Rgb DarkField{0x2d, 0x2d, 0x2d};

// The ratio is (lighter + 0.05) / (darker + 0.05) of the two luminances, so black and white give
// 1.05 / 0.05 = 21, and swapping the colours changes nothing.
TEST(Contrast, LuminanceAndRatioAreWcagTwos) {
    struct Case {
        const char* name;
        Rgb a, b;
        double ratio;
    };
    // Figures as WCAG's own examples and the usual contrast checkers give them.
    const std::vector<Case> cases = {
        {"black on white", Black, White, 21},
        {"white on black, either way round", White, Black, 21},
        {"a colour on itself", Rgb{12, 200, 99}, Rgb{12, 200, 99}, 1},
        {"the lightest grey that reads on white", Rgb{0x76, 0x76, 0x76}, White, 4.54},
        {"one step lighter does not", Rgb{0x77, 0x77, 0x77}, White, 4.48},
        {"pure blue on white", Rgb{0, 0, 255}, White, 8.59},
        {"pure red on white", Rgb{255, 0, 0}, White, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The figures are given to two decimals, so half a hundredth is the most that rounding can
        // account for. It still keeps the two greys apart, 4.54 and 4.48, on either side of WCAG's
        // 4.5.
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005);
    }
    EXPECT_DOUBLE_EQ(RelativeLuminance(Black), 0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(White), 1);
    EXPECT_NEAR(RelativeLuminance(Rgb{255, 0, 0}), 0.2126, 1e-9);
    EXPECT_NEAR(RelativeLuminance(Rgb{0, 255, 0}), 0.7152, 1e-9);
}

TEST(Contrast, LightnessChangesKeepHueAndSaturation) {
    struct Case {
        const char* name;
        Rgb colour;
        double lightness;
        Rgb expected;
    };
    const std::vector<Case> cases = {
        {"blue made lighter", Rgb{0, 0, 255}, 0.75, Rgb{128, 128, 255}},
        {"blue made darker", Rgb{0, 0, 255}, 0.25, Rgb{0, 0, 128}},
        {"olive made lighter", Rgb{128, 128, 0}, 0.5, Rgb{255, 255, 0}},
        {"a grey stays grey", Rgb{0, 0, 0}, 0.5, Rgb{128, 128, 128}},
        {"the top is white", Rgb{192, 0, 0}, 1, White},
        {"the bottom is black", Rgb{0, 128, 128}, 0, Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithLightness(c.colour, c.lightness), c.expected);
    }
    // Giving a colour its own lightness must return exactly that colour, with no drift from the
    // conversion there and back.
    for (const Rgb colour : {Rgb{192, 0, 0}, Rgb{0, 64, 0}, Rgb{128, 0, 128}, Rgb{12, 200, 99}})
        EXPECT_EQ(WithLightness(colour, Lightness(colour)), colour);
}

// Within the rounding to whole channel values.
void ExpectNear(const Rgb& a, const Rgb& b, int tolerance) {
    EXPECT_LE(std::abs(a.red - b.red), tolerance);
    EXPECT_LE(std::abs(a.green - b.green), tolerance);
    EXPECT_LE(std::abs(a.blue - b.blue), tolerance);
}

TEST(Contrast, AColourThatDoesNotReadTakesTheNearestLightnessThatDoes) {
    struct Case {
        const char* name;
        Rgb colour, background;
        Legibility need;
        bool lighter;  // else darker
    };
    const std::vector<Case> cases = {
        {"a blue link on a dark window", Rgb{0, 0, 255}, DarkWindow, ReadableText, true},
        {"black text in a dark field", Black, DarkField, ReadableText, true},
        {"dark green on black", Rgb{0, 64, 0}, Black, ReadableText, true},
        {"a black outline on a dark window", Black, DarkWindow, VisibleOutline, true},
        {"pale yellow on white", Rgb{255, 255, 160}, White, ReadableText, false},
        {"light grey in a light window", Rgb{200, 200, 200}, LightWindow, VisibleOutline, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rgb readable = Readable(c.colour, c.background, c.need);
        EXPECT_GE(ContrastRatio(readable, c.background), c.need.aim);
        EXPECT_EQ(Lightness(readable) > Lightness(c.colour), c.lighter);
        // Only the lightness changed: taken back to the given one, it is the given colour.
        ExpectNear(WithLightness(readable, Lightness(c.colour)), c.colour, 2);
        // And no nearer lightness would do.
        const double step = c.lighter ? -0.01 : 0.01;
        // Goes 0.01 back towards the given colour, down if it was made lighter and up if darker.
        // The contrast must then miss the aim, which shows that Readable stopped within 0.01 of
        // the first lightness that meets it.
        EXPECT_LT(ContrastRatio(WithLightness(readable, Lightness(readable) + step), c.background),
                  c.need.aim);
    }
}

// A colour that meets the aim comes back unchanged: blue on the light window has about 7.5 against
// the aimed 7. Where no lightness reaches the aim, the result is the end with the higher contrast,
// even if that lies across the background from the given colour.
TEST(Contrast, AColourThatReadsIsKeptAndOneThatCannotGoesToTheFarEnd) {
    struct Case {
        const char* name;
        Rgb colour, background;
        Legibility need;
        Rgb expected;
    };
    const std::vector<Case> cases = {
        {"black text on a light window", Black, LightWindow, ReadableText, Black},
        {"a blue link on a light window", Rgb{0, 0, 255}, LightWindow, ReadableText,
         Rgb{0, 0, 255}},
        {"dark green on a light window", Rgb{0, 64, 0}, LightWindow, ReadableText, Rgb{0, 64, 0}},
        {"a green outline on a light window", Rgb{0, 128, 0}, LightWindow, VisibleOutline,
         Rgb{0, 128, 0}},
        {"white on black, as given together", White, Black, ReadableText, White},
        // Half-way grey: neither white (4.48) nor black (4.68) has the aimed 7.
        {"white on mid grey goes to black", White, Rgb{0x77, 0x77, 0x77}, ReadableText, Black},
        {"black on mid grey is kept", Black, Rgb{0x77, 0x77, 0x77}, ReadableText, Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Readable(c.colour, c.background, c.need), c.expected);
    }
}

}  // namespace
}  // namespace brevolt
