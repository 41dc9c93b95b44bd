// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsValueSplitter.h"

namespace brevolt {
namespace {

using Values = std::vector<std::optional<std::string>>;

// Passes the text in as a single chunk and finishes the splitter before handing it back, so
// callers can read Count() and Values() at once. The argument kept limits how many texts are
// stored, not how many values are counted.
SettingsValueSplitter SplitWhole(std::string_view text, std::size_t kept) {
    SettingsValueSplitter splitter(kept);
    splitter.Feed(text);
    splitter.Finish();
    return splitter;
}

struct CountCase {
    const char* name;
    std::string text;
    std::size_t count;
};

// With kept at 0 no text is stored, which shows that Count() does not depend on storage. A comma
// opens a further value even at the end of the text, so "1," gives 2, while a line end opens none,
// so "5\r\n" gives 1. In "1\r\r\n" the first carriage return ends "1" and the pair after it ends
// an empty value, which makes 2.
TEST(SettingsValueSplitter, CountsValuesBetweenLineEndsAndCommas) {
    const std::vector<CountCase> cases = {
        {"empty text", "", 1},
        {"one value without line end", "5", 1},
        {"one line", "5\r\n", 1},
        {"two lines, the last unended", "5\r\n6", 2},
        {"an empty line after the last", "5\r\n\r\n", 2},
        {"line feeds", "1\n2\n3\n", 3},
        {"lone carriage returns", "1\r2\r3\r", 3},
        {"line feed then carriage return is two line ends", "1\n\r", 2},
        {"carriage return line feed is one", "1\r\n", 1},
        {"two carriage returns before a line feed", "1\r\r\n", 2},
        {"comma", "1,2\r\n", 2},
        {"trailing comma starts an empty value", "1,", 2},
        {"empty values between commas", ",,", 3},
        {"comma at the end of a line", "1,\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitWhole(c.text, 0).Count(), c.count);
    }
}

TEST(SettingsValueSplitter, KeepsTheTextOfEachValue) {
    // CR LF ends " 1 ", the comma ends the empty start of the next line, LF ends "2.5", the lone
    // CR ends an empty line, and Finish() closes "-3". Blanks stay part of the text.
    const SettingsValueSplitter splitter = SplitWhole(" 1 \r\n,2.5\n\r-3", 10);
    EXPECT_EQ(splitter.Values(), (Values{" 1 ", "", "2.5", "", "-3"}));
    EXPECT_EQ(splitter.Count(), 5u);
}

TEST(SettingsValueSplitter, KeepsOnlyTheFirstValuesButCountsAll) {
    const SettingsValueSplitter splitter = SplitWhole("1\r\n2\r\n3\r\n4\r\n", 2);
    EXPECT_EQ(splitter.Values(), (Values{"1", "2"}));
    EXPECT_EQ(splitter.Count(), 4u);
}

TEST(SettingsValueSplitter, GivesTheSameValuesWhereverTheChunksEnd) {
    const std::string text = "1\r\n22\r\r\n,3\n\r\n4,\r5";
    const SettingsValueSplitter whole = SplitWhole(text, 20);
    // Runs up to and including text.size(), so each side is empty once. Cuts after 2, 7 and 12
    // characters part a CR from its LF, which must still count as one line end.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " characters");
        SettingsValueSplitter splitter(20);
        splitter.Feed(std::string_view(text).substr(0, cut));
        splitter.Feed(std::string_view(text).substr(cut));
        splitter.Finish();
        EXPECT_EQ(splitter.Count(), whole.Count());
        EXPECT_EQ(splitter.Values(), whole.Values());
    }
    SettingsValueSplitter byteByByte(20);
    // The view points at the loop's own c, so it is good only during that call to Feed().
    for (const char c : text) byteByByte.Feed(std::string_view(&c, 1));
    byteByByte.Finish();
    EXPECT_EQ(byteByByte.Values(), whole.Values());
}

TEST(SettingsValueSplitter, DropsTheTextOfAnOverlongValueOnly) {
    // A text of exactly MaxValueChars is kept. One character more leaves nullopt in its place, so
    // the value after it remains third.
    const std::string longest(SettingsValueSplitter::MaxValueChars, '7');
    const std::string overlong = longest + "7";
    const SettingsValueSplitter splitter = SplitWhole("1\r\n" + overlong + "\r\n" + longest, 5);
    EXPECT_EQ(splitter.Values(), (Values{"1", std::nullopt, longest}));
}

}  // namespace
}  // namespace brevolt
