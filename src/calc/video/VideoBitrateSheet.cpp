#include "calc/video/VideoBitrateSheet.h"

#include "calc/ResultText.h"
#include "sheet/SheetWriting.h"

namespace brevolt {
namespace {

std::string VideoReason(const SheetWriting& w, const VideoBitrateSteps& s, double audioKB) {
    if (s.length == 0) return "A movie of 0 minutes has no bitrate.";
    if (s.length < 0)
        return "The movie length, " + w.N(s.length) + " minutes, is below 0: it has no bitrate.";
    if (s.result > 0) return TooSmallReason(w, "The video bitrate", s.result, "kbps");
    const double discsMB = s.discsKB / 1024;
    const std::string needs = w.Needs({{"audio", audioKB / 1024},
                                       {"extra material", s.extraKB / 1024},
                                       {"interleave overhead", s.overheadKB / 1024}});
    if (needs.empty()) return "The discs hold " + w.N(discsMB, 1) + " MB: nothing is left.";
    const double needMB = (audioKB + s.extraKB + s.overheadKB) / 1024;
    return needs + (needMB > discsMB ? ", more than the " : ", all of the ") + w.N(discsMB, 1) +
           " MB of the discs.";
}

}  // namespace

WorkingSheet VideoBitrateSheet(const VideoBitrateSteps& s, const Separators& separators) {
    const SheetWriting w(separators);
    WorkingSheet sheet{.title = "Video bitrate", .units = w.SizeUnitsNote()};
    // The audio's share of the space and the video's, for the reader: kbps over the length.
    const double audioKB = s.audio * s.seconds / 8;
    const double videoKB = s.leftKB - audioKB;
    if (s.length != 0) {
        const std::string seconds = w.N(s.seconds) + " s";
        sheet.lines = {
            w.Line("Discs: " + w.N(s.cds) + " × " + w.N(s.capacity) + " MB", s.discsKB, "KB"),
            w.Line("Extra material: " + w.N(s.extra) + " MB", s.extraKB, "KB"),
            w.Line("Interleave overhead: " + w.N(s.overhead, 8) + " KB/s × " + seconds,
                   s.overheadKB, "KB"),
            w.Line("Left for audio and video", s.leftKB, "KB"),
            w.Line("× 8 ÷ " + seconds, s.totalKbps, "kbps"),
            w.Line("− audio " + w.N(s.audio) + " kbps", s.result, "kbps"),
        };
        sheet.parts = w.Parts({{PartKind::Video, "video", videoKB / 1024},
                               {PartKind::Audio, "audio", audioKB / 1024},
                               {PartKind::Extra, "extra material", s.extraKB / 1024},
                               {PartKind::Interleave, "interleave overhead", s.overheadKB / 1024}});
        sheet.partsUnit = "MB";
        sheet.whole = w.Part(PartKind::Whole, "the discs", s.discsKB / 1024);
    }
    sheet.shownAs = WholeResultText(s.result, separators);
    if (sheet.shownAs.empty()) sheet.reason = VideoReason(w, s, audioKB);
    return sheet;
}

}  // namespace brevolt
