// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/audio/AudioBitrateSheet.h"

#include "calc/ResultText.h"
#include "sheet/SheetWriting.h"
#include "text/Tr.h"

namespace brevolt {
namespace {

// The parts beside the audio that the target holds, in the order they are given to Needs.
enum Needing : unsigned { VideoOnly = 1, Overhead = 2 };

// The argument is a set of bits, so 3 stands for both parts together, and that sentence takes
// their total as a third number. Any other value, 0 included, gives an empty text.
std::string NeedsClause(unsigned needing) {
    switch (needing) {
        case VideoOnly:
            return Tr("AudioBitrateSheet", "The video-only file needs %1 MB");
        case Overhead:
            return Tr("AudioBitrateSheet", "The interleave overhead needs %1 MB");
        case VideoOnly | Overhead:
            return Tr("AudioBitrateSheet",
                      "The video-only file (%1 MB) and the interleave overhead (%2 MB) need %3 MB");
        default:
            return "";
    }
}

// Explains why the result box is empty, so it is called only when WholeResultText gave nothing.
// The order of the tests matters. A length of 0 leaves all the computed steps at 0, and without
// the first test it would be reported as a target with no room.
std::string AudioReason(const SheetWriting& w, const AudioBitrateSteps& s) {
    if (s.length == 0) return Tr("AudioBitrateSheet", "A movie of 0 minutes has no bitrate.");
    if (s.length < 0)
        return Fill(
            Tr("AudioBitrateSheet", "The movie length, %1 minutes, is below 0: it has no bitrate."),
            {w.N(s.length)});
    // A positive result that still shows empty was rounded away, such as 0.3 kbps.
    if (s.result > 0)
        return TooSmallReason(w,
                              Tr("AudioBitrateSheet",
                                 "The audio bitrate, %1 kbps, is less than one half and rounds "
                                 "to nothing."),
                              s.result);
    // From here on the length is above 0 and the result is not, so the other parts use up the
    // target or exceed it.
    const std::string targetMB = w.N(s.targetKB / 1024, 1);
    const std::string needs = w.Needs({s.videoKB / 1024, s.overheadKB / 1024}, NeedsClause);
    if (needs.empty())
        return Fill(Tr("AudioBitrateSheet", "The target holds %1 MB: nothing is left."),
                    {targetMB});
    // The comparison uses the unrounded sizes, while the sentence shows them formatted. A 700 MB
    // video against a 650 MB target takes the "more than" sentence; an exact fit takes the last
    // one.
    const double needMB = (s.videoKB + s.overheadKB) / 1024;
    //: %1 says what the parts beside the audio need: "The video-only file needs 700 MB".
    if (needMB > s.targetKB / 1024)
        return Fill(Tr("AudioBitrateSheet", "%1, more than the %2 MB of the target."),
                    {needs, targetMB});
    //: %1 says what the parts beside the audio need: "The video-only file needs 650 MB".
    return Fill(Tr("AudioBitrateSheet", "%1, all of the %2 MB of the target."), {needs, targetMB});
}

}  // namespace

std::string AudioBitrateSheetTitle() { return Tr("AudioBitrateSheet", "Audio bitrate"); }

// Builds the sheet from the finished steps and recomputes nothing but the conversions from KB to
// MB, so the working cannot drift from the result it explains.
WorkingSheet AudioBitrateSheet(const AudioBitrateSteps& s, const Separators& separators) {
    const SheetWriting w(separators);
    WorkingSheet sheet{.title = AudioBitrateSheetTitle(), .units = w.SizeUnitsNote()};
    // With a length of 0 the steps hold no amounts, so the sheet keeps only its title, its units
    // and the reason set at the end.
    if (s.length != 0) {
        // Formatted once, because both the overhead line and the division line quote it.
        const std::string seconds = w.N(s.seconds);
        // The lines follow the order of AudioBitrateWorking: the three sizes in KB, what is left
        // of them, then the bitrate. A change to that computation needs the same change here.
        sheet.lines = {
            w.Line(Fill(Tr("AudioBitrateSheet", "Target size: %1 MB"), {w.N(s.target)}), s.targetKB,
                   "KB"),
            w.Line(Fill(Tr("AudioBitrateSheet", "Video-only file: %1 MB"), {w.N(s.videoOnly)}),
                   s.videoKB, "KB"),
            w.Line(Fill(Tr("AudioBitrateSheet", "Interleave overhead: %1 KB/s × %2 s"),
                        {w.N(s.overhead, 8), seconds}),
                   s.overheadKB, "KB"),
            w.Line(Tr("AudioBitrateSheet", "Left for the audio"), s.leftKB, "KB"),
            w.Line("× 8 ÷ " + seconds + " s", s.result, "kbps"),
        };
        // What is left is the target minus the other two, so the three parts add up to the whole:
        // 650 + 49.47 + 0.53 MB for a 700 MB target. The audio part turns negative when the others
        // exceed the target.
        sheet.parts =
            w.Parts({{PartKind::Video, Tr("AudioBitrateSheet", "video"), s.videoKB / 1024},
                     {PartKind::Audio, Tr("AudioBitrateSheet", "audio"), s.leftKB / 1024},
                     {PartKind::Interleave, Tr("AudioBitrateSheet", "interleave overhead"),
                      s.overheadKB / 1024}});
        sheet.partsUnit = "MB";
        //: Follows "of" in the bar's legend: "of the 650 MB of the target".
        sheet.whole =
            w.Part(PartKind::Whole, Tr("AudioBitrateSheet", "the target"), s.targetKB / 1024);
    }
    // The same function fills the window's result box, so the sheet and the box agree on the
    // number and on when it is empty.
    sheet.shownAs = WholeResultText(s.result, separators);
    if (sheet.shownAs.empty()) sheet.reason = AudioReason(w, s);
    return sheet;
}

}  // namespace brevolt
