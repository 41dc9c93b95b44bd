// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Locales.h"
#include "numtext/FormatPattern.h"

namespace brevolt {
namespace {

using test::DecimalComma;
using test::Reference;

// Pins the text that FormatPattern gives for number patterns: a 0 always shows a digit, a # only a
// digit that is needed, and the decimal separator stays even with no digit beside it. The first
// test crosses each pattern with one list of values, the second takes single cases of rounding,
// carry and sign, and the third changes the decimal separator.
struct Row {
    const char* pattern;
    std::vector<const char*> texts;  // for 0, 0.25, 0.5, 5, 98.5, 650.5, 123.456
};

TEST(FormatPattern, LaysOutEveryPatternInUse) {
    // The order matters: each row's texts are matched to these values by index, so a value added
    // here needs a text in every row.
    const std::vector<double> values = {0, 0.25, 0.5, 5, 98.5, 650.5, 123.456};
    // Halves round away from zero, so # turns 0.5 into 1 and 98.5 into 99, while 0.25 leaves no
    // digit at all. Integer digits beyond the pattern's places are kept: 650.5 in 00.00 gives
    // 650.50.
    const std::vector<Row> rows = {
        {"#", {"", "", "1", "5", "99", "651", "123"}},
        {"#0.###", {"0.", "0.25", "0.5", "5.", "98.5", "650.5", "123.456"}},
        {"00.00", {"00.00", "00.25", "00.50", "05.00", "98.50", "650.50", "123.46"}},
        {"#.#", {".", ".3", ".5", "5.", "98.5", "650.5", "123.5"}},
        {"#.#####", {".", ".25", ".5", "5.", "98.5", "650.5", "123.456"}},
        {"#.######", {".", ".25", ".5", "5.", "98.5", "650.5", "123.456"}},
    };
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            SCOPED_TRACE(std::string(row.pattern) + " of " + std::to_string(values[i]));
            EXPECT_EQ(FormatPattern(values[i], row.pattern, Reference), row.texts[i]);
        }
    }
}

struct Case {
    const char* name;
    double value;
    const char* pattern;
    const char* text;
};

TEST(FormatPattern, RoundsTheDecimalFormAndHandlesSigns) {
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 01.00; the decimal form gives 01.01. The sign is decided after rounding: -0.001 shows as
    // 00.00 without a minus, while -5.5 keeps it in front of the padded digits.
    const std::vector<Case> cases = {
        {"below one half is empty", 0.4999, "#", ""},
        {"a whole value keeps the separator", 98, "#0.###", "98."},
        {"1.005 rounds as the decimal 1.005", 1.005, "00.00", "01.01"},
        {"2.675 rounds as the decimal 2.675", 2.675, "#0.###", "2.675"},
        {"carry into a new integer digit", 9.995, "00.00", "10.00"},
        {"negative", -5.5, "00.00", "-05.50"},
        {"negative whole", -758.998, "#", "-759"},
        {"negative rounding to zero shows zero", -0.001, "00.00", "00.00"},
        {"tiny rounds to the separator alone", 0.000004, "#.#####", "."},
        {"large", 1.5e20, "#", "150000000000000000000"},
        {"758.998 kbps", 758.99838, "#", "759"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatPattern(c.value, c.pattern, Reference), c.text);
    }
}

TEST(FormatPattern, UsesTheRegionalDecimalSeparator) {
    EXPECT_EQ(FormatPattern(0.25, "00.00", DecimalComma), "00,25");
    EXPECT_EQ(FormatPattern(5, "#0.###", DecimalComma), "5,");
    // Zero has no digit to show in this pattern, so the separator stands alone.
    EXPECT_EQ(FormatPattern(0, "#.#", DecimalComma), ",");
}

}  // namespace
}  // namespace brevolt
