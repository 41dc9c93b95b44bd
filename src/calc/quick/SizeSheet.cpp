// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/quick/SizeSheet.h"

#include "sheet/SheetWriting.h"
#include "text/Tr.h"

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

// The bytes as the B field has them: the source's value or the last step's.
double Bytes(const SizeChain& chain) {
    if (chain.source == SizeUnit::B) return chain.value;
    for (const SizeStep& step : chain.steps)
        if (step.to == SizeUnit::B) return step.value;
    return 0;
}

constexpr double BytesPerMB = 1024 * 1024;

// So that a label's "4.7 GB" is not read as the 4.7 GB here, 7 % larger: a size typed in GB as it
// would be in MB if it was read off a label, any other size in the GB of a label.
SheetLine DecimalGigabyteLine(const SheetWriting& w, const SizeChain& chain) {
    if (chain.source == SizeUnit::GB)
        return w.Line(
            Fill(Tr("SizeSheet", "%1 GB of a disc label: %1 × %2 B ÷ %3"),
                 {w.N(chain.value, 10), w.N(DecimalGigabyteBytes, 0), w.N(BytesPerMB, 0)}),
            chain.value * DecimalGigabyteBytes / BytesPerMB, "MB", 10);
    const double bytes = Bytes(chain);
    return w.Line(Fill(Tr("SizeSheet", "In the GB of a disc label: %1 B ÷ %2"),
                       {w.N(bytes, 10), w.N(DecimalGigabyteBytes, 0)}),
                  bytes / DecimalGigabyteBytes, "GB", 10);
}

}  // namespace

std::string SizeSheetTitle() { return Tr("SizeSheet", "Size"); }

WorkingSheet SizeSheet(const SizeChain& chain, const std::array<std::string, 4>& shown,
                       const Separators& separators) {
    const SheetWriting w(separators);
    const std::string kilo = w.N(1024, 0);
    WorkingSheet sheet{
        .title = SizeSheetTitle(),
        .units =
            Fill(Tr("SizeSheet",
                    "Units: 1 GB = %1 MB, 1 MB = %1 KB, 1 KB = %1 bytes; the GB "
                    "of a disc label is %2 bytes, %3 MB."),
                 {kilo, w.N(DecimalGigabyteBytes, 0), w.N(DecimalGigabyteBytes / BytesPerMB)})};
    for (const SizeStep& step : chain.steps) {
        const char* by = step.to < step.from ? " × " : " ÷ ";
        // Each step counts from the neighbour's value as its field shows it.
        sheet.lines.push_back(w.Line(w.N(step.operand, 10) + " " + UnitName(step.from) + by + kilo,
                                     step.value, UnitName(step.to), 10));
    }
    sheet.lines.push_back(DecimalGigabyteLine(w, chain));
    sheet.shownAs = shown[0] + " GB, " + shown[1] + " MB, " + shown[2] + " KB, " + shown[3] + " B";
    return sheet;
}

}  // namespace brevolt
