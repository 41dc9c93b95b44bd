// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Locales.h"
#include "numtext/DivideDownToLimit.h"
#include "numtext/FieldGuards.h"

namespace brevolt {
namespace {

using test::DecimalComma;
using test::Reference;

// Pins what the field guards leave in a text and how a number is brought under a limit. The text
// tests copy a typed text, let one guard change it in place and compare the result, mostly with
// the reference separators. The last two tests call DivideDownToLimit on doubles directly, the
// same shift of the point that the limit guards show on texts.
struct TextCase {
    const char* before;
    const char* after;
};

TEST(CleanNumberText, ReplacesWhatIsNotANumberByItsLeadingNumber) {
    // A text that is already a number stays as typed, grouping and exponent included. Any other is
    // replaced by its leading number, which loses the sign (-5x gives 5), passes over blanks (1 2
    // gives 12), drops an unfinished exponent (1e gives 1) and is 0 when no digit leads. An empty
    // text stays empty instead of becoming 0.
    const std::vector<TextCase> cases = {
        {"12a", "12"},
        {"-5x", "5"},
        {"abc", "0"},
        {".", "0"},
        {"1 2", "12"},
        {"", ""},
        {"-5", "-5"},
        {"1e3", "1e3"},
        {"1e", "1"},
        {"1,024", "1,024"},
        {"1e999x", "1.79769313486232E+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        std::string text = c.before;
        CleanNumberText(text, Reference);
        EXPECT_EQ(text, c.after);
    }
}

TEST(CleanNumberText, KeepsARegionalFraction) {
    std::string text = "5,5x";
    CleanNumberText(text, DecimalComma);
    EXPECT_EQ(text, "5,5");
}

TEST(AbsNumberText, MakesANegativeNumberPositive) {
    // A negative number is rewritten from its value, so its grouping goes too: -1,024 becomes
    // 1024.
    const std::vector<TextCase> cases = {
        {"-5", "5"}, {"-0.25", "0.25"}, {"0", "0"}, {"7", "7"}, {"", ""}, {"-1,024", "1024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        std::string text = c.before;
        AbsNumberText(text, Reference);
        EXPECT_EQ(text, c.after);
    }
}

TEST(FieldGuards, LimitAndFloorATextOrLeaveItEmpty) {
    const auto limit = [](double l) {
        // The limit is captured by value because the returned guard outlives this call.
        return [l](std::string& text) { LimitNumberText(text, l, Reference); };
    };
    const auto limitAbove = [](double l) {
        return [l](std::string& text) { LimitNumberTextAbove(text, l, Reference); };
    };
    const auto whole = [](std::string& text) { WholeNumberText(text, Reference); };
    struct Case {
        const char* name;
        std::function<void(std::string&)> guard;
        const char* before;
        const char* after;
    };
    // The two limit guards differ for a number within the limit: one rewrites 5. as 5, the other
    // keeps it, so that a user can go on typing the fraction. Whole numbers are rounded down, not
    // cut, hence -5.5 gives -6.
    const std::vector<Case> cases = {
        {"a limit moves the point of a number above it", limit(99.999), "123", "12.3"},
        {"a limit rewrites a number within it", limit(99), "5.", "5"},
        {"a limit reads the leading number", limit(99), "150x", "15"},
        {"a limit leaves an empty text", limit(99), "", ""},
        {"a limit above moves the point of a number above it", limitAbove(99.999), "123", "12.3"},
        {"a limit above keeps a number within it as typed", limitAbove(99.999), "5.", "5."},
        {"whole drops the fraction", whole, "5.9", "5"},
        {"whole goes down below zero", whole, "-5.5", "-6"},
        {"whole reads the leading number", whole, "7.5x", "7"},
        {"whole leaves an empty text", whole, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.before;
        c.guard(text);
        EXPECT_EQ(text, c.after);
    }
}

struct LimitCase {
    double value;
    double limit;
    double result;
};

TEST(DivideDownToLimit, ShiftsTheLastDigitsBehindThePoint) {
    // The value is divided by ten until it is no longer above the limit, and one equal to the
    // limit stays. So 9999 under 999 passes 999.9, still too large, and ends at 99.99.
    const std::vector<LimitCase> cases = {
        {1000, 999, 100},    {9990, 999, 999},  {9999, 999, 99.99},     {123456, 10000, 1234.56},
        {999, 999, 999},     {5, 999, 5},       {1234, 999, 123.4},     {150, 99, 15},
        {123, 99.999, 12.3}, {1e300, 999, 100}, {0.1 + 0.2, 0.1, 0.03},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " limit " + std::to_string(c.limit));
        double v = c.value;
        DivideDownToLimit(v, c.limit, Reference);
        // The tolerance scales with the result, as the expected values run from 0.03 to 999.
        EXPECT_NEAR(v, c.result, c.result * 1e-12);
    }
}

TEST(DivideDownToLimit, KeepsTheFractionUnderADecimalComma) {
    double v = 1234.5;
    // Two shifts are needed: 123.45 is still above 99.999.
    DivideDownToLimit(v, 99.999, DecimalComma);
    EXPECT_DOUBLE_EQ(v, 12.345);
}

}  // namespace
}  // namespace brevolt
