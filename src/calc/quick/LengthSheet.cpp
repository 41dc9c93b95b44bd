// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/quick/LengthSheet.h"

#include "sheet/SheetWriting.h"
#include "text/Tr.h"

namespace brevolt {

// Turns a finished length conversion into a readable working. Each step of the chain becomes a
// line of arithmetic with its own operands and result, in the order the steps ran; the cut to
// whole frames takes two lines. The closing text is joined from the chain's own fields by
// LengthShownText, which a caller can use again when the fields have been reworded since.
WorkingSheet LengthSheet(const LengthChain& chain, const Separators& separators) {
    const SheetWriting w(separators);
    WorkingSheet sheet{
        .title = Tr("LengthSheet", "Length"),
        .units =
            Fill(Tr("LengthSheet", "Units: 1 h = 60 min, 1 min = 60 s; frames at %1 frames/s."),
                 {w.N(chain.frameRate, 3)})};
    for (const LengthStep& step : chain.steps) {
        switch (step.op) {
            case LengthOp::TimeToMinutes: {
                const JoinMinutesSteps& j = step.joined;
                // The total is taken from the step, not computed again here: 1 h, 30 min and 15 s
                // are written with 90.25 min as their result.
                sheet.lines.push_back(w.Line(w.N(j.hours, 0) + " h × 60 + " + w.N(j.minutes, 0) +
                                                 " min + " + w.N(j.seconds, 5) + " s ÷ 60",
                                             j.total, "min", 5));
                break;
            }
            case LengthOp::MinutesToFrames: {
                const WholeFramesSteps& f = step.framed;
                sheet.lines.push_back(
                    w.Line(w.N(f.minutes, 5) + " min × 60 s × " + w.N(f.frameRate, 3) + " frames/s",
                           f.product, SheetWriting::FramesUnit(), 5));
                // The product and the cut count stand on separate lines, so that a fraction of a
                // frame dropped by the cut stays visible.
                sheet.lines.push_back(w.Line(Tr("LengthSheet", "whole frames"), f.frames,
                                             SheetWriting::FramesUnit(), 0));
                break;
            }
            case LengthOp::FramesToTime:
                sheet.lines.push_back(
                    w.Line(Fill(Tr("LengthSheet", "%1 frames ÷ %2 frames/s"),
                                {w.N(step.counted.frames, 0), w.N(step.counted.frameRate, 3)}),
                           step.seconds, "s"));
                break;
            case LengthOp::MinutesToTime:
                sheet.lines.push_back(
                    w.Line(w.N(step.minutes, 5) + " min × 60", step.seconds, "s"));
                break;
        }
    }
    const LengthFields& f = chain.fields;
    sheet.shownAs =
        LengthShownText(f.hours.text, f.minutes.text, f.seconds.text, f.length.text, f.frames.text);
    return sheet;
}

// The list must keep the order of the numbers %1 to %5, since the text refers to its values by
// number alone.
std::string LengthShownText(const std::string& hours, const std::string& minutes,
                            const std::string& seconds, const std::string& length,
                            const std::string& frames) {
    return Fill(Tr("LengthSheet", "%1:%2:%3, %4 min, %5 frames"),
                {hours, minutes, seconds, length, frames});
}

}  // namespace brevolt
