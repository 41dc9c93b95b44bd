// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/avisplit/SplitSheet.h"

#include <string>
#include <vector>

#include "calc/quick/SizeUnits.h"
#include "sheet/SheetWriting.h"
#include "text/Tr.h"

namespace brevolt {
namespace {

// `reach` is the cut's first line, with %1 frames × %2 MB ÷ %3 MB of the AVI.
void AddCut(const SheetWriting& w, WorkingSheet& sheet, const std::string& reach,
            const KeyframeCutSteps& c) {
    sheet.lines.push_back(w.Line(Fill(reach, {w.N(c.frames), w.N(c.size), w.N(c.aviSize)}),
                                 c.reached, SheetWriting::FramesUnit(), 0));
    sheet.lines.push_back(w.Line(Fill(Tr("SplitSheet", "down to a keyframe: %1 × %2 frames"),
                                      {w.N(c.keyframes), w.N(c.spacing)}),
                                 c.cut, SheetWriting::FramesUnit(), 0));
}

// Each segment's MB after the cuts, and how much more than asked a segment comes out: the cuts
// snap down to keyframes, so the last segment takes what the others give up.
void AddSegments(const SheetWriting& w, WorkingSheet& sheet, const SplitTable& t) {
    for (std::size_t i = 0; i < t.segments.size(); ++i) {
        const SegmentSteps& s = t.segments[i];
        const std::string number = std::to_string(i + 1);
        sheet.lines.push_back(
            w.Line(Fill(Tr("SplitSheet", "Segment %1: %2 ÷ %3 frames × %4 MB"),
                        {number, w.N(s.frames), w.N(t.inputs.frames), w.N(t.inputs.aviSize)}),
                   s.mb, "MB"));
        if (s.larger)
            sheet.lines.push_back(
                w.Line(Fill(Tr("SplitSheet",
                               "Segment %1 comes out larger than the %2 MB asked for: %3 MB − %2 "
                               "MB"),
                            {number, w.N(s.askedMB), w.N(s.mb)}),
                       s.mb - s.askedMB, "MB"));
    }
}

// Where the cuts fall on the file's keyframes and what each segment really takes of the file.
void AddFileCuts(const SheetWriting& w, WorkingSheet& sheet, const SplitOnFile& file) {
    for (std::size_t i = 0; i < file.cuts.size(); ++i) {
        const FileCut& cut = file.cuts[i];
        const std::string number = std::to_string(i + 1);
        if (i > 0)
            sheet.lines.push_back(
                //: %1 is the segment's number, %2 the second of the file it starts at.
                w.Line(Fill(Tr("SplitSheet", "On the file's keyframes, segment %1 starts at %2 s"),
                            {number, w.N(cut.seconds)}),
                       static_cast<double>(cut.frame), SheetWriting::FramesUnit(), 0));
        const double mb =
            ConvertSize(static_cast<double>(cut.segmentBytes), SizeUnit::B, SizeUnit::MB);
        sheet.lines.push_back(
            //: %1 is the segment's number, %2 the bytes it takes of the file.
            w.Line(Fill(Tr("SplitSheet", "Segment %1 on the file's keyframes: %2 bytes"),
                        {number, w.N(static_cast<double>(cut.segmentBytes), 0)}),
                   mb, "MB"));
        const double asked = i < file.askedMB.size() ? file.askedMB[i] : mb;
        if (mb > asked)
            sheet.lines.push_back(w.Line(
                //: %1 is the segment's number, %2 the MB asked for it, %3 the MB it takes of the
                //: file.
                Fill(Tr("SplitSheet",
                        "In the file, segment %1 comes out larger than the %2 MB asked for: %3 MB "
                        "− %2 MB"),
                     {number, w.N(asked), w.N(mb)}),
                mb - asked, "MB"));
    }
}

std::string Refusal(const SheetWriting& w, const SplitTable& t) {
    if (t.refusal == SplitRefusal::AviHasNoSize)
        return Tr("SplitSheet", "An AVI of 0 MB has no frame at which a segment ends.");
    if (t.inputs.three)
        return Fill(Tr("SplitSheet",
                       "Segments 1 and 2 together (%1 MB) need more than the %2 MB of the AVI."),
                    {w.N(t.used), w.N(t.inputs.aviSize)});
    return Fill(Tr("SplitSheet", "Segment 1 (%1 MB) needs more than the %2 MB of the AVI."),
                {w.N(t.used), w.N(t.inputs.aviSize)});
}

// The deletion table as its boxes show it, row by row.
std::string TableText(const SplitShown& split) {
    //: An empty box of the deletion table.
    const std::string none = Tr("SplitSheet", "none");
    std::vector<std::string> e;
    for (const std::string& entry : split.entries) e.push_back(entry.empty() ? none : entry);
    if (e.size() > 4 && split.thirdShown)
        return Fill(Tr("SplitSheet",
                       "#1 delete %1 to %2; #2 delete %3 to %4 and %5 to %6; #3 delete %7 to %8"),
                    {e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]});
    return Fill(Tr("SplitSheet", "#1 delete %1 to %2; #2 delete %3 to %4"),
                {e[0], e[1], e[2], e[3]});
}

}  // namespace

WorkingSheet SplitSheet(const SplitShown& split, double frameRate, const Separators& separators) {
    const SheetWriting w(separators);
    const SplitTable& t = split.table;
    const KeyframeSpacingSteps& k = split.spacing;
    WorkingSheet sheet{.title = Tr("SplitSheet", "AVI split"),
                       .units = Tr("SplitSheet",
                                   "Units: sizes in MB; the file counts as growing in proportion "
                                   "to the frame number.")};
    sheet.lines.push_back(
        w.Line(Fill(Tr("SplitSheet", "Keyframe spacing: %1 frames/s as %2 × %3 s"),
                    {w.N(k.frameRate, 3), w.N(k.wholeRate, 0), w.N(k.interval)}),
               k.spacing, SheetWriting::FramesUnit(), 0));
    const std::string left = t.inputs.three ? Tr("SplitSheet", "Left for segment 3: %1 MB − %2 MB")
                                            : Tr("SplitSheet", "Left for segment 2: %1 MB − %2 MB");
    sheet.lines.push_back(w.Line(Fill(left, {w.N(t.inputs.aviSize), w.N(t.used)}), t.left, "MB"));
    if (t.refusal == SplitRefusal::None) {
        AddCut(w, sheet,
               Tr("SplitSheet", "Segment 1 ends: %1 frames × %2 MB ÷ %3 MB, whole frames"),
               t.first);
        if (t.inputs.three) {
            AddCut(w, sheet,
                   Tr("SplitSheet", "Segment 2 runs: %1 frames × %2 MB ÷ %3 MB, whole frames"),
                   t.second);
            sheet.lines.push_back(w.Line(Fill(Tr("SplitSheet", "Segment 3 starts: %1 + %2"),
                                              {w.N(t.first.cut, 0), w.N(t.second.cut, 0)}),
                                         t.secondCut, SheetWriting::FramesUnit(), 0));
        }
        AddSegments(w, sheet, t);
        if (split.onFile) AddFileCuts(w, sheet, *split.onFile);
    }
    const double seconds = t.inputs.frames / frameRate;
    sheet.lines.push_back(w.Line(Fill(Tr("SplitSheet", "Duration: %1 frames ÷ %2 frames/s"),
                                      {w.N(t.inputs.frames), w.N(frameRate, 3)}),
                                 seconds, "s"));
    const DurationTexts& d = split.duration;
    // The seconds end in the column of the numbers, their unit in that of the units.
    sheet.lines.push_back({Tr("SplitSheet", "as hours, minutes, seconds"),
                           d.hours + " h " + d.minutes + " m " + d.seconds, "s", seconds});
    if (split.keyframes)
        sheet.lines.push_back(
            w.Line(Fill(Tr("SplitSheet", "Whole keyframe intervals: %1 ÷ %2 frames"),
                        {w.N(t.inputs.frames), w.N(k.spacing)}),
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
        parts.push_back({PartKind::Segment,
                         Fill(Tr("SplitSheet", "segment %1"), {std::to_string(i + 1)}), sizes[i]});
    sheet.parts = w.Parts(parts);
    sheet.partsUnit = "MB";
    //: Follows "of" in the bar's legend: "of the 1,300 MB of the AVI".
    sheet.whole = w.Part(PartKind::Whole, Tr("SplitSheet", "the AVI"), t.inputs.aviSize);
    if (t.refusal == SplitRefusal::None)
        sheet.shownAs = TableText(split);
    else
        sheet.reason = Refusal(w, t);
    return sheet;
}

}  // namespace brevolt
