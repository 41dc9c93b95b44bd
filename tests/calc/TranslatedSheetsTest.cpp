// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Locales.h"
#include "UsingCatalogue.h"
#include "calc/avisplit/SplitSheet.h"
#include "calc/video/VideoBitrateSheet.h"
#include "numtext/NumberText.h"

namespace brevolt {
namespace {

using test::DecimalComma;
using test::Reference;

// Checks that the working sheets come out as whole German sentences once a catalogue is in use,
// with the numbers placed inside them. The fixture holds the catalogue for the length of a test,
// and each test builds a sheet straight from the calculation without opening a window. The number
// format is passed separately from the language, so German text appears here with both decimal
// commas and the reference separators.
class TranslatedSheets : public ::testing::Test {
  protected:
    test::UsingCatalogue german{test::UsingCatalogue::File{BREVOLT_FIXTURE_QM}};
};

TEST_F(TranslatedSheets, VideoBitrateSaysWhatThePartsNeedInOneSentence) {
    struct Case {
        const char* name;
        double extra, audio;
        const char* reason;
    };
    // 128 kbps over 100 minutes is 16 KB × 6000 s = 96000 KB, or 93.75 MB, shown as 93,8. With 600
    // MB that makes 693.75, which exceeds the 650. The second row uses up the discs exactly, which
    // is refused as well.
    const std::vector<Case> cases = {
        {"two parts, more than the discs", 600, 128,
         "Der Ton (93,8 MB) und das Zusatzmaterial (600 MB) brauchen 693,8 MB, mehr als die "
         "650 MB der Discs."},
        {"one part, all of the discs", 650, 0,
         "Das Zusatzmaterial braucht 650 MB, alle 650 MB der Discs."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkingSheet sheet =
            VideoBitrateSheet(VideoBitrateWorking(1, 650, c.extra, 100, 0, c.audio), DecimalComma);
        EXPECT_EQ(sheet.reason, c.reason);
        EXPECT_EQ(sheet.title, "Videobitrate");
        EXPECT_EQ(sheet.lines.at(0).quantity, "Discs: 1 × 650 MB");
        EXPECT_EQ(sheet.whole.name, "der Discs");
        EXPECT_EQ(sheet.units,
                  "Einheiten: 1 MB = 1.024 KB, 1 KB = 1.024 Byte, kbps = KB × 8 pro Sekunde.");
    }
    const WorkingSheet withAudio =
        VideoBitrateSheet(VideoBitrateWorking(1, 650, 0, 100, 0, 128), DecimalComma);
    std::vector<std::string> names;
    for (const SheetPart& part : withAudio.parts) names.push_back(part.name);
    // A part without a translation keeps its English name.
    EXPECT_EQ(names, (std::vector<std::string>{"video", "Ton"}));
}

TEST_F(TranslatedSheets, SplitFillsTheTableAndItsRefusalInTheirSentences) {
    const double spacing = KeyframeSpacingWorking(25, 10).spacing;
    const auto sheetOf = [&](double size1) {
        // The braces fill the members by position, so a reordered SplitInputs would change the
        // meaning of these numbers.
        const SplitInputs in{false, 1300, 1300, 150000, size1, size1, 0, 0, spacing};
        SplitShown split{SplitWorking(in), KeyframeSpacingWorking(25, 10)};
        split.entries = SplitEntryTexts(split.table, NumberText(in.frames, Reference), Reference);
        return SplitSheet(split, 25, Reference);
    };
    // 1 MB of 1300 is about 115 of the 150000 frames, less than the 250 between keyframes.
    const WorkingSheet table = sheetOf(1);
    EXPECT_EQ(table.shownAs, "#1 0 bis 150000 löschen; #2 0 bis keins löschen");
    EXPECT_EQ(table.lines.at(0).unit, "Bilder");
    // Segment 1 is cut at frame 0: only segment 2 has a place in the bar.
    EXPECT_EQ(table.parts.at(0).name, "Segment 2");
    // 1400 MB exceeds the AVI, and its comma is the grouping sign of the reference format.
    EXPECT_EQ(sheetOf(1400).reason, "Segment 1 (1,400 MB) braucht mehr als die 1,300 MB des AVI.");
}

}  // namespace
}  // namespace brevolt
