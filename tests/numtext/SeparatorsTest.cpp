// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numtext/GroupedNumber.h"
#include "numtext/Separators.h"
#include "numtext/TextToNumber.h"

namespace brevolt {
namespace {

struct Case {
    const char* name;
    const char* decimal;   // as the locale names it
    const char* grouping;  // as the locale names it
    const char* groupsWith;
};

TEST(RegionalSeparators, NeverGroupWithTheDecimalSeparator) {
    const std::vector<Case> cases = {
        {"comma and no grouping", ",", "", ""},
        {"comma and comma", ",", ",", ""},
        {"point and point", ".", ".", ""},
        {"point and no grouping", ".", "", ""},
        {"comma and point", ",", ".", "."},
        {"point and comma", ".", ",", ","},
        {"comma and narrow no-break space", ",", "\u202f", "\u202f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Separators separators = RegionalSeparators(c.decimal, c.grouping);
        EXPECT_EQ(separators.decimal, c.decimal);
        EXPECT_EQ(separators.grouping, c.groupsWith);
        // What the working writes, the fields read back as the same number.
        for (const double value : {1234567.25, 0.5, 1024.0, -98765.4321})
            EXPECT_EQ(TextToNumber(GroupedNumber(value, 4, separators), separators), value);
    }
}

}  // namespace
}  // namespace brevolt
