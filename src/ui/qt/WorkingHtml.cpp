// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/WorkingHtml.h"

#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/qt/Painted.h"
#include "ui/qt/Translated.h"

namespace brevolt {
namespace {

// Turns a sheet into the rich text of a tooltip: the title, a table of the steps, the shown value
// or the reason there is none, the bar with its legend, and last the units. Text taken from the
// sheet is escaped on its way in, since a name holding < or & would otherwise be read as markup.
// Nothing is kept between calls, so each call writes the whole text anew.
QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// One colour a kind of part, the same in every window and every language; the segments of a
// split take the colours in turn.
const std::array<const char*, 4> PartColours = {"#3a6fc4", "#e0902b", "#3f9a51", "#c2413a"};

// The index is the part's place among all the parts of the sheet, not among its segments alone.
// With four colours, the segment at index 4 takes the first colour again.
const char* ColourOf(const SheetPart& part, std::size_t index) {
    switch (part.kind) {
        case PartKind::Video:
            return PartColours[0];
        case PartKind::Audio:
            return PartColours[1];
        case PartKind::Extra:
            return PartColours[2];
        case PartKind::Interleave:
            return PartColours[3];
        case PartKind::Overhead:
            return "#7b52ab";
        case PartKind::Margin:
            return "#8c8c8c";
        case PartKind::Whole:
        case PartKind::Segment:
            break;
    }
    return PartColours[index % PartColours.size()];
}
constexpr int BarWidth = 240;  // pixels

QString Bar(const WorkingSheet& sheet) {
    double sum = 0;
    for (const SheetPart& part : sheet.parts) sum += part.amount;
    // The bar spans the whole space, or what the parts need when that is more.
    const double span = std::max(sum, sheet.whole.amount);
    // Written as a negation so that a NaN span fails it too; with zero or infinity, the division
    // below would give no usable width.
    if (!(span > 0) || !std::isfinite(span)) return {};
    QString cells;
    QString legend;
    for (std::size_t i = 0; i < sheet.parts.size(); ++i) {
        const SheetPart& part = sheet.parts[i];
        const char* colour = ColourOf(part, i);
        // A part too small to round to 1 still gets a visible cell, so the widths can add up to
        // more than 100: parts of 1 and 699 in a whole of 700 give 1 and 100.
        const int percent = std::max(1, static_cast<int>(std::lround(100 * part.amount / span)));
        cells +=
            QStringLiteral("<td width=\"%1%\" bgcolor=\"%2\">&nbsp;</td>").arg(percent).arg(colour);
        // One arg call fills the four places together, so a "%3" inside a part's name stays as
        // text. The plain space at the end lets the legend wrap between entries.
        legend +=
            QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2&nbsp;%3&nbsp;%4 ")
                .arg(colour, Escaped(part.name), Escaped(part.value), Escaped(sheet.partsUnit));
    }
    // The grey cell has no width of its own and takes what the others leave: 500 used of 700 gives
    // 71 percent and leaves about 29.
    if (sum < sheet.whole.amount) cells += QStringLiteral("<td bgcolor=\"#e6e6e6\">&nbsp;</td>");
    if (!sheet.whole.name.empty())
        // The whole's name is written for this sentence: "the discs", "the AVI".
        legend += "&nbsp;" + Translated("WorkingHtml", "of the %1 %2 of %3")
                                 .arg(Escaped(sheet.whole.value), Escaped(sheet.partsUnit),
                                      Escaped(sheet.whole.name))
                                 .replace(' ', "&nbsp;");
    return QStringLiteral(
               "<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\" "
               "style=\"border: 1px solid #808080\"><tr>%2</tr></table><p>%3</p>")
        .arg(BarWidth)
        .arg(cells, legend);
}

}  // namespace

QString WorkingHtml(const WorkingSheet& sheet) {
    QString html = QStringLiteral("<p><b>%1</b></p><table cellspacing=\"0\" cellpadding=\"1\">")
                       .arg(Escaped(sheet.title));
    for (const SheetLine& line : sheet.lines)
        html += QStringLiteral(
                    "<tr><td>%1</td><td>&nbsp;=&nbsp;</td><td align=\"right\">%2</td>"
                    "<td>&nbsp;%3</td></tr>")
                    .arg(Escaped(line.quantity), Escaped(line.value), Escaped(line.unit));
    html += QStringLiteral("</table>");
    // An empty shownAs means that the window shows no result, and only then is the reason written.
    if (!sheet.shownAs.empty())
        html +=
            "<p>" +
            Translated("WorkingSheet", "Shown as %1").arg("<b>" + Escaped(sheet.shownAs) + "</b>") +
            "</p>";
    else
        html += "<p>" +
                Translated("WorkingSheet", "Shown as nothing. %1").arg(Escaped(sheet.reason)) +
                "</p>";
    html += Bar(sheet);
    if (!sheet.units.empty()) {
        // Quieter than the working, and still readable on the tooltip's background.
        const QColor quiet = ReadableOn(
            Rgb{0x60, 0x60, 0x60}, QToolTip::palette().color(QPalette::ToolTipBase), ReadableText);
        html +=
            QStringLiteral("<p style=\"color:%1\">%2</p>").arg(quiet.name(), Escaped(sheet.units));
    }
    return html;
}

}  // namespace brevolt
