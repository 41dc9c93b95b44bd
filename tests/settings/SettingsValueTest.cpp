// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/SettingsValue.h"

namespace brevolt {
namespace {

// The expected value is compared exactly, without a tolerance, so it must be the very double that
// the text rounds to.
struct ReadCase {
    const char* name;
    std::string text;
    double value;
};

// Too small and too large are treated differently: "1E-400" reads as 0 here, whereas "1e999" is
// among the rejected texts below. A zero mantissa stays zero whatever its exponent, as in
// "0E999999999999".
TEST(ParseSettingsValue, ReadsEveryAcceptedForm) {
    const std::vector<ReadCase> cases = {
        {"zero", "0", 0},
        {"whole", "650", 650},
        {"fraction", "98.5", 98.5},
        {"negative", "-3.25", -3.25},
        {"plus sign", "+7", 7},
        {"no digit before the point", ".5", 0.5},
        {"negative with no digit before the point", "-.5", -0.5},
        {"no digit after the point", "5.", 5},
        {"leading zeros", "007", 7},
        {"exponent as written", "1E+20", 1e20},
        {"small exponent as written", "1.5E-07", 1.5e-7},
        {"lower-case exponent without sign", "2e3", 2000},
        {"exponent after a bare point", "5.e1", 50},
        {"blanks around", " \t 12 \t", 12},
        {"blanks around a signed exponent form", "  -2.5e+2 ", -250},
        {"smallest denormal", "4.9E-324", 4.9e-324},
        {"too small for a real reads as zero", "1E-400", 0},
        {"many fraction zeros before a digit", "0." + std::string(400, '0') + "1", 0},
        {"zero with a huge exponent", "0E999999999999", 0},
        {"largest real", "1.7976931348623157E+308", 1.7976931348623157e308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> value = ParseSettingsValue(c.text);
        // ASSERT rather than EXPECT, because reading an empty optional on the next line would be
        // undefined. A failure here therefore ends the whole test, and the cases after it do not
        // run.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

// The text is a std::string and not a C string, so that a case can hold a nul byte.
struct RejectCase {
    const char* name;
    std::string text;
};

// The nul case passes its length of 2. Without it the string would stop at the nul and become "1",
// a valid number. The two cases built with 400 zeros and with a twenty-digit exponent reach
// overflow by different ways: through the digits alone, and through an exponent too large for the
// usual integer types.
TEST(ParseSettingsValue, RejectsWhatIsNotANumberOfTheFile) {
    const std::vector<RejectCase> cases = {
        {"empty", ""},
        {"blanks only", " \t "},
        {"word", "abc"},
        {"trailing letters", "12abc"},
        {"blank inside", "1 2"},
        {"point alone", "."},
        {"sign alone", "-"},
        {"two signs", "+-1"},
        {"two points", "1.2.3"},
        {"comma as decimal point", "98,5"},
        {"exponent without digits", "1e"},
        {"exponent sign without digits", "1e+"},
        {"exponent without mantissa", "e5"},
        {"fractional exponent", "1e2.5"},
        {"hexadecimal", "0x10"},
        {"not a number", "nan"},
        {"infinity", "inf"},
        {"overflow", "1e999"},
        {"negative overflow", "-1E+999"},
        {"overflow by digits", "1" + std::string(400, '0')},
        {"overflow by a huge exponent", "1e99999999999999999999"},
        {"line feed is no blank", "1\n"},
        {"nul byte", std::string("1\0", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed case is recorded and the loop goes on, since nothing is dereferenced here.
        EXPECT_EQ(ParseSettingsValue(c.text), std::nullopt);
    }
}

}  // namespace
}  // namespace brevolt
