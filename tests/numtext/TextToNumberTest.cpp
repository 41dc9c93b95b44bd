// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Locales.h"
#include "numtext/LeadingNumber.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "numtext/TextToNumber.h"

namespace brevolt {
namespace {

using test::DecimalComma;
using test::Reference;

// Runs tables of texts and numbers through the conversion functions and compares the results
// exactly. Two ways of reading are set against each other: LeadingNumber takes what it can from
// the start of a text and falls back to 0, while TextToNumber takes the whole text or gives
// nothing. Both get the separators as an argument, so the same text is tried with a decimal point
// and with a decimal comma. The rounding tests then build on them, since TextToInteger rounds a
// strict value and RoundTo15Digits must agree with writing a number and reading it back.
constexpr double Max = std::numeric_limits<double>::max();

// The value is a plain double because this way of reading has no failure result: a text without a
// leading number is expected to give 0.
struct LeadingCase {
    const char* text;
    double value;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    const std::vector<LeadingCase> cases = {
        {"", 0},          {"abc", 0},      {"12abc", 12},
        {"1 2 3", 123},   {"-4.5x", -4.5}, {"1.2.3", 1.2},
        {"1,5", 1},       {"2e3", 2000},   {"7e", 7},
        {".", 0},         {"-", 0},        {".5", 0.5},
        {"5.", 5},        {"+3", 3},       {"\t1\n2", 12},
        {"2e-3x", 0.002}, {"7e+", 7},      {"1e999", Max},
        {"-1e999", -Max}, {"1e-999", 0},   {"1e99999999999999999999", Max},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingNumber(c.text, Reference), c.value);
    }
}

// The point ends the number here, so "1.5" gives 1, just as "1,5" gives 1 under Reference.
// LeadingNumber does not skip a grouping separator.
TEST(LeadingNumber, ReadsTheRegionalDecimalSeparator) {
    EXPECT_EQ(LeadingNumber("5,5", DecimalComma), 5.5);
    EXPECT_EQ(LeadingNumber("1234,5", DecimalComma), 1234.5);
    EXPECT_EQ(LeadingNumber("1.5", DecimalComma), 1);
}

struct StrictCase {
    const char* name;
    const char* text;
    std::optional<double> value;
};

void ExpectStrict(const std::vector<StrictCase>& cases, const Separators& separators) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextToNumber(c.text, separators), c.value);
        // Both functions must agree on each row: IsNumberText is true exactly where TextToNumber
        // gives a value.
        EXPECT_EQ(IsNumberText(c.text, separators), c.value.has_value());
    }
}

// Several texts that LeadingNumber reads in part are refused here: "12abc" gave 12 and "1.2.3"
// gave 1.2 there. A well-formed number out of range is still accepted, as "1e999" saturates to
// Max.
TEST(TextToNumber, AcceptsExactlyTheNumberForms) {
    ExpectStrict(
        {
            {"plain", "98.5", 98.5},
            {"blanks around", "  98.5\t ", 98.5},
            {"negative", "-3", -3},
            {"plus sign", "+3", 3},
            {"no integer digits", ".5", 0.5},
            {"separator at the end", "100.", 100},
            {"exponent", "1e3", 1000},
            {"exponent with sign", "2.5E-2", 0.025},
            {"grouping between digits", "1,024", 1024},
            {"grouping twice", "1,000,000.5", 1000000.5},
            {"empty", "", std::nullopt},
            {"lone blank", " ", std::nullopt},
            {"lone separator", ".", std::nullopt},
            {"lone sign", "-", std::nullopt},
            {"trailing letters", "12abc", std::nullopt},
            {"two points", "1.2.3", std::nullopt},
            {"exponent alone", "e5", std::nullopt},
            {"exponent without digits", "1e", std::nullopt},
            {"grouping at the start", ",5", std::nullopt},
            {"grouping at the end", "5,", std::nullopt},
            {"grouping in the fraction", "1.2,3", std::nullopt},
            {"blank inside", "1 2", std::nullopt},
            {"too large saturates", "1e999", Max},
            {"too small is zero", "-1e-999", -0.0},
        },
        Reference);
}

TEST(TextToNumber, UsesTheRegionalSeparators) {
    ExpectStrict(
        {
            {"decimal comma", "5,5", 5.5},
            {"grouping point", "1.024", 1024},
            {"both", "1.234,5", 1234.5},
            {"point after comma", "1,2.3", std::nullopt},
        },
        DecimalComma);
}

struct IntegerCase {
    const char* name;
    double value;
    IntWidth width;
    std::optional<std::int32_t> result;
};

// The range is judged after rounding, not before. 32767.4 rounds to 32767 and fits, 32767.5 goes
// to the even 32768 and does not, and -32768.5 goes to the even -32768 and does. NaN gives 0,
// while infinity gives no value.
TEST(RoundHalfEven, SendsHalvesToEvenAndReportsWhatDoesNotFit) {
    const std::vector<IntegerCase> cases = {
        {"2.5", 2.5, IntWidth::Bits16, 2},
        {"3.5", 3.5, IntWidth::Bits16, 4},
        {"-2.5", -2.5, IntWidth::Bits16, -2},
        {"0.5", 0.5, IntWidth::Bits16, 0},
        {"2.6", 2.6, IntWidth::Bits16, 3},
        {"largest 16-bit", 32767.4, IntWidth::Bits16, 32767},
        {"past 16 bits", 32767.5, IntWidth::Bits16, std::nullopt},
        {"smallest 16-bit", -32768.5, IntWidth::Bits16, -32768},
        {"32 bits", 40000, IntWidth::Bits32, 40000},
        {"past 32 bits", 2147483647.5, IntWidth::Bits32, std::nullopt},
        {"infinity", std::numeric_limits<double>::infinity(), IntWidth::Bits32, std::nullopt},
        {"nan", std::numeric_limits<double>::quiet_NaN(), IntWidth::Bits32, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoundHalfEven(c.value, c.width), c.result);
    }
}

// Unlike RoundHalfEven this has no empty result: 2147483647.5 rounds to 2147483648, one past the
// range, and is brought back to 2147483647.
TEST(NearestInt32, RoundsHalvesToEvenAndClampsToTheRange) {
    const std::vector<std::pair<double, std::int32_t>> cases = {
        {2.5, 2},
        {89.6, 90},
        {-2.5, -2},
        {2147483647.4, 2147483647},
        {2147483647.5, 2147483647},
        {5e9, 2147483647},
        {-5e9, -2147483648},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, result] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(NearestInt32(value), result);
    }
}

// An empty result has two sources: "12abc" fails as text, and "40000" reads well but does not fit
// 16 bits.
TEST(TextToInteger, RoundsTheStrictValue) {
    EXPECT_EQ(TextToInteger("2.5", IntWidth::Bits16, Reference), 2);
    EXPECT_EQ(TextToInteger("2,5", IntWidth::Bits16, DecimalComma), 2);
    EXPECT_EQ(TextToInteger("12abc", IntWidth::Bits16, Reference), std::nullopt);
    EXPECT_EQ(TextToInteger("40000", IntWidth::Bits16, Reference), std::nullopt);
    EXPECT_EQ(TextToInteger("40000", IntWidth::Bits32, Reference), 40000);
}

TEST(RoundTo15Digits, GivesWhatTheGeneralTextReadsBackAs) {
    // Shows first that the product really falls short of 435 in binary, as otherwise the next
    // check would prove nothing.
    EXPECT_LT(0.29 * 60 * 25, 435);
    EXPECT_EQ(RoundTo15Digits(0.29 * 60 * 25), 435);
    EXPECT_EQ(RoundTo15Digits(0.1 + 0.2), 0.3);
    EXPECT_EQ(RoundTo15Digits(0), 0);
    // Max is the hard value: at 15 digits it becomes 1.79769313486232E+308, more than a double can
    // hold, so the result rests on how LeadingNumber saturates.
    for (double v : {1.0 / 3, -2.0 / 7, 6.02214076e23, 1e-300, 5e-324, -1e300, Max,
                     std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(RoundTo15Digits(v), LeadingNumber(NumberText(v, Reference), Reference));
    }
}

// Rounds towards negative infinity, so -2.7 gives -3 where cutting off the fraction would give -2.
// Infinity comes back as the finite Max.
TEST(FloorInt, TakesTheWholeNumberBelow) {
    EXPECT_EQ(FloorInt(2.7), 2);
    EXPECT_EQ(FloorInt(-2.7), -3);
    EXPECT_EQ(FloorInt(5), 5);
    EXPECT_EQ(FloorInt(1e300), 1e300);
    EXPECT_EQ(FloorInt(std::numeric_limits<double>::infinity()), Max);
}

}  // namespace
}  // namespace brevolt
