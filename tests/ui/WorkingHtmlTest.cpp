#include <gtest/gtest.h>

#include <QRegularExpression>
#include <string>
#include <vector>

#include "ui/qt/WorkingHtml.h"

namespace brevolt {
namespace {

constexpr const char* Blue = "#3a6fc4";
constexpr const char* Orange = "#e0902b";
constexpr const char* Green = "#3f9a51";
constexpr const char* Red = "#c2413a";

// The colours of the bar's cells, left to right.
std::vector<std::string> CellColours(const QString& html) {
    std::vector<std::string> colours;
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
        EXPECT_EQ(CellColours(html), c.colours);
        // The name stays the text the legend shows.
        for (const SheetPart& part : c.parts)
            EXPECT_TRUE(html.contains(QString::fromStdString(part.name))) << part.name;
    }
}

}  // namespace
}  // namespace brevolt
