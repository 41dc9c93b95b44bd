// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Locales.h"
#include "numtext/LeadingNumber.h"
#include "numtext/NumberText.h"

namespace brevolt {
namespace {

using test::DecimalComma;
using test::Reference;

// Pins the general text of a double: at most 15 significant digits, plain or with an exponent, and
// no grouping. A table fixes the form for ordinary and extreme values, then the regional separator
// is tried, and a round trip through LeadingNumber shows that a written text reads back to the
// same text. IntegerText is tested last, for plain digits over the range of an int.
struct Case {
    const char* name;
    double value;
    const char* text;
};

TEST(NumberText, WritesTheGeneralText) {
    // Plain digits serve from 0.0001 up to below 1E+15, and the exponent has at least two digits.
    // The form is chosen after rounding: 999999999999999.5 carries into 1E+15. Rounding must
    // happen once: 1234567890123.1248 gives .12, but going through 16 digits first would give .125
    // and then .13. Infinity is written as the largest real and NaN as 0, so the text is a number
    // in every case.
    const std::vector<Case> cases = {
        {"zero", 0, "0"},
        {"negative zero", -0.0, "0"},
        {"whole", 650, "650"},
        {"fraction", 98.5, "98.5"},
        {"one half", 0.5, "0.5"},
        {"negative", -3.25, "-3.25"},
        {"one third", 1.0 / 3, "0.333333333333333"},
        {"two thirds round up", 2.0 / 3, "0.666666666666667"},
        {"0.1 + 0.2", 0.1 + 0.2, "0.3"},
        {"fifteen nines", 1e15 - 1, "999999999999999"},
        {"ten to the fifteen", 1e15, "1E+15"},
        {"exponent form", 1.5e20, "1.5E+20"},
        {"three-digit exponent", 1e100, "1E+100"},
        {"one ten-thousandth", 0.0001, "0.0001"},
        {"one hundred-thousandth", 0.00001, "1E-05"},
        {"small with digits", 1.5e-7, "1.5E-07"},
        {"negative exponent form", -2.25e-9, "-2.25E-09"},
        {"an exact half rounds away from zero", 100000000000000.5, "100000000000001"},
        {"a negative exact half too", -100000000000000.5, "-100000000000001"},
        {"just below a half rounds down", 1234567890123.1248, "1234567890123.12"},
        {"exact binary tie", 1234567890123.125, "1234567890123.13"},
        {"nines carry into a new digit", 999999999999999.5, "1E+15"},
        {"largest real", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {"infinity is the largest real", std::numeric_limits<double>::infinity(),
         "1.79769313486232E+308"},
        {"nan is zero", std::numeric_limits<double>::quiet_NaN(), "0"},
        {"denormal", 5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberText(c.value, Reference), c.text);
    }
}

TEST(NumberText, UsesTheRegionalDecimalSeparator) {
    EXPECT_EQ(NumberText(98.5, DecimalComma), "98,5");
    EXPECT_EQ(NumberText(0.25, DecimalComma), "0,25");
    EXPECT_EQ(NumberText(1.5e20, DecimalComma), "1,5E+20");
    EXPECT_EQ(NumberText(1234567, DecimalComma), "1234567");
}

TEST(NumberText, ReadsBackAsTheValueRoundedTo15Digits) {
    const std::vector<double> values = {98.5,      1.0 / 3, -2.0 / 7, 6.02214076e23,
                                        1e-300,    123.456, 1e15,     0.1 + 0.2,
                                        758.99838, 5e-324,  -1e300,   12345678901234567.0};
    for (const auto& separators : {Reference, DecimalComma}) {
        for (double v : values) {
            SCOPED_TRACE(v);
            const std::string text = NumberText(v, separators);
            const double back = LeadingNumber(text, separators);
            // The first writing may lose digits, but a second one must change nothing, or a field
            // would drift each time it is read and written.
            EXPECT_EQ(NumberText(back, separators), text);
            // For 5e-324 this tolerance underflows to zero, so that value has to come back
            // exactly.
            EXPECT_NEAR(back, v, std::fabs(v) * 1e-14);
        }
    }
}

TEST(IntegerText, WritesPlainDigits) {
    EXPECT_EQ(IntegerText(1), "1");
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(-12), "-12");
    EXPECT_EQ(IntegerText(400000), "400000");
    // The smallest int is written as a subtraction because 2147483648 itself does not fit an int,
    // and the minus would apply only afterwards.
    EXPECT_EQ(IntegerText(-2147483647 - 1), "-2147483648");
}

}  // namespace
}  // namespace brevolt
