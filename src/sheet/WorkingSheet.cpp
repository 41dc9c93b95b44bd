// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/WorkingSheet.h"

#include <algorithm>

#include "text/Tr.h"

namespace brevolt {
namespace {

// Characters, not bytes, so that "×" and "−" take one column.
std::size_t Width(const std::string& text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "×" has two bytes, of
    // which only the first counts.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Padding(std::size_t width, const std::string& text) {
    // Compared before subtracting because the widths are unsigned: a wider text would wrap round
    // to a huge count.
    return std::string(width > Width(text) ? width - Width(text) : 0, ' ');
}

}  // namespace

std::string SheetText(const WorkingSheet& sheet) {
    // The widths need their own pass, as the widest text may be on the last line.
    std::size_t quantityWidth = 0;
    std::size_t valueWidth = 0;
    for (const SheetLine& line : sheet.lines) {
        quantityWidth = std::max(quantityWidth, Width(line.quantity));
        valueWidth = std::max(valueWidth, Width(line.value));
    }
    std::string text = sheet.title + "\n";
    for (const SheetLine& line : sheet.lines) {
        // Values are padded in front, so they end in one column: beside "665,600", "650" gets four
        // more blanks.
        text += "  " + line.quantity + Padding(quantityWidth, line.quantity) + "  " +
                Padding(valueWidth, line.value) + line.value;
        if (!line.unit.empty()) text += " " + line.unit;
        text += "\n";
    }
    if (!sheet.shownAs.empty())
        text += Fill(Tr("WorkingSheet", "Shown as %1"), {sheet.shownAs}) + "\n";
    else
        text += Fill(Tr("WorkingSheet", "Shown as nothing. %1"), {sheet.reason}) + "\n";
    if (!sheet.units.empty()) text += sheet.units + "\n";
    return text;
}

}  // namespace brevolt
