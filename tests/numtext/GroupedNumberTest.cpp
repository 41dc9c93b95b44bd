// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Locales.h"
#include "numtext/GroupedNumber.h"

namespace brevolt {
namespace {

// Pins how GroupedNumber rounds to a number of places, drops trailing zeros and groups the integer
// digits by three. Each case is written twice, with the reference separators and with a decimal
// comma, where point and comma change roles. A last test groups with a separator of several bytes.
struct Case {
    const char* name;
    double value;
    int decimals;
    const char* reference;
    const char* decimalComma;
};

TEST(GroupedNumber, GroupsTheIntegerDigitsAndRoundsTheFraction) {
    // Grouping follows rounding: 999.996 at two places becomes 1000 and only then gets its
    // separator. The places are a maximum, so 93.75 at three stays 93.75. The sign does not count
    // as a digit, so -59.73 gets no separator after the minus. Digits end at 999999999999999; from
    // 1E+15 on the exponent form is used, without grouping.
    const std::vector<Case> cases = {
        {"zero", 0, 2, "0", "0"},
        {"below a thousand", 650, 0, "650", "650"},
        {"exactly a thousand", 1024, 0, "1,024", "1.024"},
        {"kilobytes on a disc", 665600, 2, "665,600", "665.600"},
        {"two places", 887.466666, 2, "887.47", "887,47"},
        {"trailing zeros dropped", 93.75, 3, "93.75", "93,75"},
        {"rounds up into the integer", 999.996, 2, "1,000", "1.000"},
        {"millions", 734003200, 0, "734,003,200", "734.003.200"},
        {"negative", -59733.33, 1, "-59,733.3", "-59.733,3"},
        {"negative below a group", -59.73, 1, "-59.7", "-59,7"},
        {"rounds to zero without a sign", -0.001, 2, "0", "0"},
        {"small fraction", 0.05859375, 6, "0.058594", "0,058594"},
        {"no places asked", 2.5, 0, "3", "3"},
        {"below 1E+15, digits", 999999999999999, 0, "999,999,999,999,999", "999.999.999.999.999"},
        {"from 1E+15, the exponent", 1e15, 0, "1E+15", "1E+15"},
        {"an overflow is the largest real", std::numeric_limits<double>::infinity(), 0,
         "1.79769313486232E+308", "1,79769313486232E+308"},
        {"negative and large", -2.5e20, 2, "-2.5E+20", "-2,5E+20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GroupedNumber(c.value, c.decimals, test::Reference), c.reference);
        EXPECT_EQ(GroupedNumber(c.value, c.decimals, test::DecimalComma), c.decimalComma);
    }
}

TEST(GroupedNumber, TakesSeparatorsOfMoreThanOneCharacter) {
    // Some regions group with a narrow no-break space, three bytes in UTF-8.
    const Separators narrow{",", "\u202f"};
    // Groups are counted in digits, and the whole separator goes in between them, never a part of
    // its bytes.
    EXPECT_EQ(GroupedNumber(1234567.891, 2, narrow), "1\u202f234\u202f567,89");
}

}  // namespace
}  // namespace brevolt
