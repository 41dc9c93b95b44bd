// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/video/VideoBitrateSheet.h"

#include "calc/ResultText.h"
#include "sheet/SheetWriting.h"
#include "text/Tr.h"

namespace brevolt {
namespace {

// The parts beside the video that the discs hold, in the order they are given to Needs.
enum Needing : unsigned { Audio = 1, Extra = 2, Overhead = 4 };

// Chooses a whole sentence for each set of parts, so a translation can order its words freely. The
// set is a sum of bits: audio and extra material give 1 | 2 = 3. The placeholders follow the order
// of the bits, and with two or more parts the last one is their total.
std::string NeedsClause(unsigned needing) {
    switch (needing) {
        case Audio:
            return Tr("VideoBitrateSheet", "The audio needs %1 MB");
        case Extra:
            return Tr("VideoBitrateSheet", "The extra material needs %1 MB");
        case Overhead:
            return Tr("VideoBitrateSheet", "The interleave overhead needs %1 MB");
        case Audio | Extra:
            return Tr("VideoBitrateSheet",
                      "The audio (%1 MB) and the extra material (%2 MB) need %3 MB");
        case Audio | Overhead:
            return Tr("VideoBitrateSheet",
                      "The audio (%1 MB) and the interleave overhead (%2 MB) need %3 MB");
        case Extra | Overhead:
            return Tr("VideoBitrateSheet",
                      "The extra material (%1 MB) and the interleave overhead (%2 MB) need %3 MB");
        case Audio | Extra | Overhead:
            return Tr("VideoBitrateSheet",
                      "The audio (%1 MB), the extra material (%2 MB) and the interleave overhead "
                      "(%3 MB) need %4 MB");
        default:
            return "";
    }
}

// Asked only when the result shows as empty. The length is tested first, because a length of 0
// leaves the other steps uncomputed and a negative one turns the signs of the bitrates.
std::string VideoReason(const SheetWriting& w, const VideoBitrateSteps& s, double audioKB) {
    if (s.length == 0) return Tr("VideoBitrateSheet", "A movie of 0 minutes has no bitrate.");
    if (s.length < 0)
        return Fill(
            Tr("VideoBitrateSheet", "The movie length, %1 minutes, is below 0: it has no bitrate."),
            {w.N(s.length)});
    // A result such as 0.3 kbps is above 0 but has no whole number to show. Beyond this point the
    // other parts take up at least all that the discs hold.
    if (s.result > 0)
        return TooSmallReason(w,
                              Tr("VideoBitrateSheet",
                                 "The video bitrate, %1 kbps, is less than one half and rounds "
                                 "to nothing."),
                              s.result);
    const std::string discsMB = w.N(s.discsKB / 1024, 1);
    const std::string needs =
        w.Needs({audioKB / 1024, s.extraKB / 1024, s.overheadKB / 1024}, NeedsClause);
    // With no part needing space, the discs themselves hold nothing, as with a capacity of 0.
    if (needs.empty())
        return Fill(Tr("VideoBitrateSheet", "The discs hold %1 MB: nothing is left."), {discsMB});
    // Compared unrounded, since the texts carry rounded sizes. Audio at 128 kbps over 6000 s is
    // 96000 KB, or 93.75 MB; with 600 MB of extra material that makes 693.75 MB, more than a 650
    // MB disc. An exact fit falls through to the last sentence.
    const double needMB = (audioKB + s.extraKB + s.overheadKB) / 1024;
    //: %1 says what the parts beside the video need: "The audio (93.8 MB) and the extra
    //: material (600 MB) need 693.8 MB".
    if (needMB > s.discsKB / 1024)
        return Fill(Tr("VideoBitrateSheet", "%1, more than the %2 MB of the discs."),
                    {needs, discsMB});
    //: %1 says what the parts beside the video need: "The extra material needs 650 MB".
    return Fill(Tr("VideoBitrateSheet", "%1, all of the %2 MB of the discs."), {needs, discsMB});
}

}  // namespace

std::string VideoBitrateSheetTitle() { return Tr("VideoBitrateSheet", "Video bitrate"); }

// Takes the figures from the steps and does not repeat the bitrate computation, so the sheet
// cannot differ from the window's result.
WorkingSheet VideoBitrateSheet(const VideoBitrateSteps& s, const Separators& separators) {
    const SheetWriting w(separators);
    WorkingSheet sheet{.title = VideoBitrateSheetTitle(), .units = w.SizeUnitsNote()};
    // The audio's share of the space and the video's, for the reader: kbps over the length.
    const double audioKB = s.audio * s.seconds / 8;
    // What the audio leaves over, so the four parts add up to the discs. It is below 0 when the
    // other parts need more than the discs hold. For 665600 KB less 96000 KB of audio it is 569600
    // KB, which over 6000 s is again 759.47 kbps.
    const double videoKB = s.leftKB - audioKB;
    // A length of 0 left the steps at 0, so the sheet then has no lines or parts, only the title,
    // the units and the reason.
    if (s.length != 0) {
        const std::string seconds = w.N(s.seconds);
        sheet.lines = {
            w.Line(
                Fill(Tr("VideoBitrateSheet", "Discs: %1 × %2 MB"), {w.N(s.cds), w.N(s.capacity)}),
                s.discsKB, "KB"),
            w.Line(Fill(Tr("VideoBitrateSheet", "Extra material: %1 MB"), {w.N(s.extra)}),
                   s.extraKB, "KB"),
            w.Line(Fill(Tr("VideoBitrateSheet", "Interleave overhead: %1 KB/s × %2 s"),
                        {w.N(s.overhead, 8), seconds}),
                   s.overheadKB, "KB"),
            w.Line(Tr("VideoBitrateSheet", "Left for audio and video"), s.leftKB, "KB"),
            w.Line("× 8 ÷ " + seconds + " s", s.totalKbps, "kbps"),
            w.Line(Fill(Tr("VideoBitrateSheet", "− audio %1 kbps"), {w.N(s.audio)}), s.result,
                   "kbps"),
        };
        sheet.parts =
            w.Parts({{PartKind::Video, Tr("VideoBitrateSheet", "video"), videoKB / 1024},
                     {PartKind::Audio, Tr("VideoBitrateSheet", "audio"), audioKB / 1024},
                     {PartKind::Extra, Tr("VideoBitrateSheet", "extra material"), s.extraKB / 1024},
                     {PartKind::Interleave, Tr("VideoBitrateSheet", "interleave overhead"),
                      s.overheadKB / 1024}});
        sheet.partsUnit = "MB";
        //: Follows "of" in the bar's legend: "of the 650 MB of the discs".
        sheet.whole =
            w.Part(PartKind::Whole, Tr("VideoBitrateSheet", "the discs"), s.discsKB / 1024);
    }
    sheet.shownAs = WholeResultText(s.result, separators);
    // The test is on the text and not on the number, so a small positive result that rounds away
    // gets a reason too.
    if (sheet.shownAs.empty()) sheet.reason = VideoReason(w, s, audioKB);
    return sheet;
}

}  // namespace brevolt
