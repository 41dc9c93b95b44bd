#include "calc/quick/SizeSheet.h"

#include "sheet/SheetWriting.h"

namespace brevolt {
namespace {

const char* UnitName(SizeUnit unit) {
    switch (unit) {
        case SizeUnit::B:
            return "B";
        case SizeUnit::KB:
            return "KB";
        case SizeUnit::MB:
            return "MB";
        case SizeUnit::GB:
            break;
    }
    return "GB";
}

}  // namespace

WorkingSheet SizeSheet(const SizeChain& chain, const std::array<std::string, 4>& shown,
                       const Separators& separators) {
    const SheetWriting w(separators);
    const std::string kilo = w.N(1024, 0);
    WorkingSheet sheet{.title = "Size",
                       .units = "Units: 1 GB = " + kilo + " MB, 1 MB = " + kilo +
                                " KB, 1 KB = " + kilo + " bytes."};
    for (const SizeStep& step : chain.steps) {
        const char* by = step.to < step.from ? " × " : " ÷ ";
        // Each step counts from the neighbour's value as its field shows it.
        sheet.lines.push_back(w.Line(w.N(step.operand, 10) + " " + UnitName(step.from) + by + kilo,
                                     step.value, UnitName(step.to), 10));
    }
    sheet.shownAs = shown[0] + " GB, " + shown[1] + " MB, " + shown[2] + " KB, " + shown[3] + " B";
    return sheet;
}

}  // namespace brevolt
