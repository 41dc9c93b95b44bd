// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetWriting.h"

#include "numtext/GroupedNumber.h"
#include "text/Tr.h"

namespace brevolt {

// Builds the lines, parts and notes a working sheet is made of, with the numbers people read
// formatted by N. The separators are held by reference, so they must outlive the writer. Wording
// goes through Tr first and Fill second, so that a translation may move its %1.
std::string SheetWriting::N(double value, int decimals) const {
    return GroupedNumber(value, decimals, separators);
}

SheetLine SheetWriting::Line(std::string quantity, double value, std::string unit,
                             int decimals) const {
    return {std::move(quantity), N(value, decimals), std::move(unit), value};
}

std::string SheetWriting::Needs(const std::vector<double>& partsMB, NeedsClause clause) const {
    unsigned needing = 0;
    double sum = 0;
    std::vector<std::string> args;
    for (std::size_t i = 0; i < partsMB.size(); ++i) {
        // Written as a negation so that a NaN is skipped along with zero and negative parts.
        if (!(partsMB[i] > 0)) continue;
        needing |= 1U << i;
        sum += partsMB[i];
        args.push_back(N(partsMB[i], 1));
    }
    if (args.empty()) return "";
    // A part alone needs what it is: its MB are said once.
    if (args.size() == 1) args.clear();
    args.push_back(N(sum, 1));
    // Fill below reads four arguments, so the ones not used become empty strings. Parts of 93.8, 0
    // and 600 give the mask 5 and the arguments 93.8, 600, 693.8 and an empty one.
    args.resize(4);
    return Fill(clause(needing), {args[0], args[1], args[2], args[3]});
}

std::string TooSmallReason(const SheetWriting& w, const std::string& sentence, double result) {
    return Fill(sentence, {w.N(result, 3)});
}

SheetPart SheetWriting::Part(PartKind kind, std::string name, double mb) const {
    return {kind, std::move(name), mb, N(mb, 1)};
}

std::vector<SheetPart> SheetWriting::Parts(const std::vector<PartMB>& partsMB) const {
    std::vector<SheetPart> parts;
    for (const auto& [kind, name, mb] : partsMB)
        if (mb > 0) parts.push_back(Part(kind, name, mb));
    return parts;
}

std::string SheetWriting::SizeUnitsNote() const {
    return Fill(
        Tr("SheetWriting", "Units: 1 MB = %1 KB, 1 KB = %1 bytes, kbps = KB × 8 per second."),
        {N(1024, 0)});
}

std::string SheetWriting::FramesUnit() { return Tr("SheetWriting", "frames"); }

WorkingSheet UncomputedSheet(std::string title, std::string reason) {
    return {.title = std::move(title), .reason = std::move(reason)};
}

WorkingSheet WithoutResult(WorkingSheet sheet, std::string reason) {
    // SheetText prints the reason only when shownAs is empty; the steps stay.
    sheet.shownAs.clear();
    sheet.reason = std::move(reason);
    return sheet;
}

}  // namespace brevolt
