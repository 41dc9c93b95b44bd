#include "sheet/SheetWriting.h"

#include "numtext/GroupedNumber.h"

namespace brevolt {

std::string SheetWriting::N(double value, int decimals) const {
    return GroupedNumber(value, decimals, separators);
}

SheetLine SheetWriting::Line(std::string quantity, double value, std::string unit,
                             int decimals) const {
    return {std::move(quantity), N(value, decimals), std::move(unit), value};
}

std::string SheetWriting::Needs(const std::vector<std::pair<std::string, double>>& partsMB) const {
    std::vector<std::pair<std::string, double>> needing;
    double sum = 0;
    for (const auto& part : partsMB) {
        if (!(part.second > 0)) continue;
        needing.push_back(part);
        sum += part.second;
    }
    if (needing.empty()) return "";
    // A part alone needs what it is: its MB are said once.
    if (needing.size() == 1) return "The " + needing.front().first + " needs " + N(sum, 1) + " MB";
    const auto named = [&](std::size_t i) {
        return needing[i].first + " (" + N(needing[i].second, 1) + " MB)";
    };
    std::string text = "The " + named(0);
    for (std::size_t i = 1; i < needing.size(); ++i)
        text += (i + 1 == needing.size() ? " and the " : ", the ") + named(i);
    return text + " need " + N(sum, 1) + " MB";
}

std::string TooSmallReason(const SheetWriting& w, const std::string& what, double result,
                           const std::string& unit) {
    return what + ", " + w.N(result, 3) + " " + unit +
           ", is less than one half and rounds to nothing.";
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
    const std::string kilo = N(1024, 0);
    return "Units: 1 MB = " + kilo + " KB, 1 KB = " + kilo + " bytes, kbps = KB × 8 per second.";
}

WorkingSheet UncomputedSheet(std::string title, std::string reason) {
    return {.title = std::move(title), .reason = std::move(reason)};
}

WorkingSheet WithoutResult(WorkingSheet sheet, std::string reason) {
    sheet.shownAs.clear();
    sheet.reason = std::move(reason);
    return sheet;
}

}  // namespace brevolt
