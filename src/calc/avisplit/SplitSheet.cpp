#include "calc/avisplit/SplitSheet.h"

#include <string>
#include <vector>

#include "sheet/SheetWriting.h"

namespace brevolt {
namespace {

void AddCut(const SheetWriting& w, WorkingSheet& sheet, const std::string& what,
            const KeyframeCutSteps& c) {
    sheet.lines.push_back(w.Line(what + ": " + w.N(c.frames) + " frames × " + w.N(c.size) +
                                     " MB ÷ " + w.N(c.aviSize) + " MB, whole frames",
                                 c.reached, "frames", 0));
    sheet.lines.push_back(
        w.Line("down to a keyframe: " + w.N(c.keyframes) + " × " + w.N(c.spacing) + " frames",
               c.cut, "frames", 0));
}

// Each segment's MB after the cuts, and how much more than asked a segment comes out: the cuts
// snap down to keyframes, so the last segment takes what the others give up.
void AddSegments(const SheetWriting& w, WorkingSheet& sheet, const SplitTable& t) {
    for (std::size_t i = 0; i < t.segments.size(); ++i) {
        const SegmentSteps& s = t.segments[i];
        const std::string segment = "Segment " + std::to_string(i + 1);
        sheet.lines.push_back(w.Line(segment + ": " + w.N(s.frames) + " ÷ " + w.N(t.inputs.frames) +
                                         " frames × " + w.N(t.inputs.aviSize) + " MB",
                                     s.mb, "MB"));
        if (s.larger)
            sheet.lines.push_back(w.Line(segment + " comes out larger than the " + w.N(s.askedMB) +
                                             " MB asked for: " + w.N(s.mb) + " MB − " +
                                             w.N(s.askedMB) + " MB",
                                         s.mb - s.askedMB, "MB"));
    }
}

std::string Refusal(const SheetWriting& w, const SplitTable& t) {
    if (t.refusal == SplitRefusal::AviHasNoSize)
        return "An AVI of 0 MB has no frame at which a segment ends.";
    const std::string segments = t.inputs.three
                                     ? "Segments 1 and 2 together (" + w.N(t.used) + " MB) need"
                                     : "Segment 1 (" + w.N(t.used) + " MB) needs";
    return segments + " more than the " + w.N(t.inputs.aviSize) + " MB of the AVI.";
}

// The deletion table as its boxes show it, row by row.
std::string TableText(const SplitShown& split) {
    const auto range = [&](std::size_t from) {
        const std::string& start = split.entries[from];
        const std::string& end = split.entries[from + 1];
        return (start.empty() ? "none" : start) + " to " + (end.empty() ? "none" : end);
    };
    const auto& e = split.entries;
    std::string text = "#1 delete " + range(0) + "; #2 delete " + range(2);
    if (e.size() > 4 && split.thirdShown) text += " and " + range(4) + "; #3 delete " + range(6);
    return text;
}

}  // namespace

WorkingSheet SplitSheet(const SplitShown& split, double frameRate, const Separators& separators) {
    const SheetWriting w(separators);
    const SplitTable& t = split.table;
    const KeyframeSpacingSteps& k = split.spacing;
    WorkingSheet sheet{.title = "AVI split",
                       .units =
                           "Units: sizes in MB; the file counts as growing in proportion to "
                           "the frame number."};
    sheet.lines.push_back(w.Line("Keyframe spacing: " + w.N(k.frameRate, 3) + " frames/s as " +
                                     w.N(k.wholeRate, 0) + " × " + w.N(k.interval) + " s",
                                 k.spacing, "frames", 0));
    const std::string last = t.inputs.three ? "segment 3" : "segment 2";
    sheet.lines.push_back(
        w.Line("Left for " + last + ": " + w.N(t.inputs.aviSize) + " MB − " + w.N(t.used) + " MB",
               t.left, "MB"));
    if (t.refusal == SplitRefusal::None) {
        AddCut(w, sheet, "Segment 1 ends", t.first);
        if (t.inputs.three) {
            AddCut(w, sheet, "Segment 2 runs", t.second);
            sheet.lines.push_back(
                w.Line("Segment 3 starts: " + w.N(t.first.cut, 0) + " + " + w.N(t.second.cut, 0),
                       t.secondCut, "frames", 0));
        }
        AddSegments(w, sheet, t);
    }
    const double seconds = t.inputs.frames / frameRate;
    sheet.lines.push_back(
        w.Line("Duration: " + w.N(t.inputs.frames) + " frames ÷ " + w.N(frameRate, 3) + " frames/s",
               seconds, "s"));
    const DurationTexts& d = split.duration;
    // The seconds end in the column of the numbers, their unit in that of the units.
    sheet.lines.push_back({"as hours, minutes, seconds",
                           d.hours + " h " + d.minutes + " m " + d.seconds, "s", seconds});
    if (split.keyframes)
        sheet.lines.push_back(w.Line("Whole keyframe intervals: " + w.N(t.inputs.frames) + " ÷ " +
                                         w.N(k.spacing) + " frames",
                                     *split.keyframes, "", 0));

    // The bar shows the segments as cut, or, without cuts, the sizes given and what is left.
    const double lastSize = t.leftShown ? t.left : 0;
    std::vector<double> sizes =
        t.inputs.three ? std::vector{t.inputs.size1Leading, t.inputs.size2Leading, lastSize}
                       : std::vector{t.inputs.size1, lastSize};
    if (!t.segments.empty()) {
        sizes.clear();
        for (const SegmentSteps& s : t.segments) sizes.push_back(s.mb);
    }
    std::vector<SheetWriting::PartMB> parts;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        parts.push_back({PartKind::Segment, "segment " + std::to_string(i + 1), sizes[i]});
    sheet.parts = w.Parts(parts);
    sheet.partsUnit = "MB";
    sheet.whole = w.Part(PartKind::Whole, "the AVI", t.inputs.aviSize);
    if (t.refusal == SplitRefusal::None)
        sheet.shownAs = TableText(split);
    else
        sheet.reason = Refusal(w, t);
    return sheet;
}

}  // namespace brevolt
