// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QToolTip>
#include <string>
#include <vector>

#include "ui/Contrast.h"
#include "ui/qt/Painted.h"
#include "ui/qt/WorkingHtml.h"

namespace brevolt {
namespace {

// Checks the markup that WorkingHtml builds for a tooltip: the colours of the bar's parts and the
// contrast of its units line. Both tests read colours back out of the returned HTML with regular
// expressions, so they rely on how the markup spells its attributes. The first compares them with
// the four colours here, the second with limits worked out from the tooltip palette it has just
// set.
constexpr const char* Blue = "#3a6fc4";
constexpr const char* Orange = "#e0902b";
constexpr const char* Green = "#3f9a51";
constexpr const char* Red = "#c2413a";

// The colours of the bar's cells, left to right.
std::vector<std::string> CellColours(const QString& html) {
    std::vector<std::string> colours;
    // The capture ends at the closing quote, and globalMatch walks the text from front to back, so
    // the result keeps the order of the markup. A bgcolor outside the bar would be counted too.
    static const QRegularExpression cell(QStringLiteral("bgcolor=\"([^\"]+)\""));
    for (const QRegularExpressionMatch& match : cell.globalMatch(html))
        colours.push_back(match.captured(1).toStdString());
    return colours;
}

TEST(WorkingHtml, APartTakesTheColourOfItsKindWhateverItsName) {
    struct Case {
        const char* name;
        std::vector<SheetPart> parts;
        std::vector<std::string> colours;
    };
    // The kinds stand where taking the colours in turn would give others; segments alone do.
    const std::vector<Case> cases = {
        {"named in French",
         {{PartKind::Interleave, "surcoût d'entrelacement", 1, "1"},
          {PartKind::Extra, "matériel supplémentaire", 1, "1"},
          {PartKind::Audio, "son", 1, "1"},
          {PartKind::Video, "vidéo", 1, "1"}},
         {Red, Green, Orange, Blue}},
        {"named as the other kind",
         {{PartKind::Audio, "video", 1, "1"}, {PartKind::Video, "audio", 1, "1"}},
         {Orange, Blue}},
        {"segments take the colours in turn",
         {{PartKind::Segment, "Teil 1", 1, "1"},
          {PartKind::Segment, "Teil 2", 1, "1"},
          {PartKind::Segment, "Teil 3", 1, "1"}},
         {Blue, Orange, Green}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString html = WorkingHtml({.parts = c.parts, .partsUnit = "MB"});
        // Whole vectors are compared, so a missing or surplus cell fails as well as a wrong
        // colour.
        EXPECT_EQ(CellColours(html), c.colours);
        // The name stays the text the legend shows.
        for (const SheetPart& part : c.parts)
            EXPECT_TRUE(html.contains(QString::fromStdString(part.name))) << part.name;
    }
}

TEST(WorkingHtml, TheUnitsLineIsQuieterAndReadsOnTheTooltipsBackground) {
    struct Case {
        const char* name;
        QColor background;
    };
    const std::vector<Case> cases = {{"a light tooltip", QColor(0xff, 0xff, 0xdc)},
                                     {"a dark tooltip", QColor(0x26, 0x26, 0x26)},
                                     {"a black tooltip", Qt::black}};
    // The tooltip palette is shared by the whole process. Each case starts from this copy and
    // changes only ToolTipBase.
    const QPalette before = QToolTip::palette();
    static const QRegularExpression units(QStringLiteral("<p style=\"color:(#[0-9a-f]{6})\">MB"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPalette tooltip = before;
        tooltip.setColor(QPalette::ToolTipBase, c.background);
        // WorkingHtml is given no background, so the palette must be in place before the call.
        QToolTip::setPalette(tooltip);
        const QRegularExpressionMatch found =
            units.match(WorkingHtml({.title = "Video bitrate", .units = "MB are 1024 KB"}));
        ASSERT_TRUE(found.hasMatch());
        const QColor colour(found.captured(1));
        // The colour has to lie between two limits: at least TextContrast, yet below black or
        // white on the same background. Lightness picks which: the light case has (255 + 220) / 2
        // = 237, above 128, so black; 0x26 is 38, so white.
        EXPECT_GE(ContrastRatio(ToRgb(colour), ToRgb(c.background)), TextContrast);
        // Quieter than the working's own text, which the tooltip draws at full contrast.
        EXPECT_LT(ContrastRatio(ToRgb(colour), ToRgb(c.background)),
                  ContrastRatio(ToRgb(c.background.lightness() > 128 ? Qt::black : Qt::white),
                                ToRgb(c.background)));
    }
    QToolTip::setPalette(before);
}

}  // namespace
}  // namespace brevolt
