#include "calc/audio/AudioBitrateSheet.h"

#include "calc/ResultText.h"
#include "sheet/SheetWriting.h"

namespace brevolt {
namespace {

std::string AudioReason(const SheetWriting& w, const AudioBitrateSteps& s) {
    if (s.length == 0) return "A movie of 0 minutes has no bitrate.";
    if (s.length < 0)
        return "The movie length, " + w.N(s.length) + " minutes, is below 0: it has no bitrate.";
    if (s.result > 0) return TooSmallReason(w, "The audio bitrate", s.result, "kbps");
    const double targetMB = s.targetKB / 1024;
    const std::string needs = w.Needs(
        {{"video-only file", s.videoKB / 1024}, {"interleave overhead", s.overheadKB / 1024}});
    if (needs.empty()) return "The target holds " + w.N(targetMB, 1) + " MB: nothing is left.";
    const double needMB = (s.videoKB + s.overheadKB) / 1024;
    return needs + (needMB > targetMB ? ", more than the " : ", all of the ") + w.N(targetMB, 1) +
           " MB of the target.";
}

}  // namespace

WorkingSheet AudioBitrateSheet(const AudioBitrateSteps& s, const Separators& separators) {
    const SheetWriting w(separators);
    WorkingSheet sheet{.title = "Audio bitrate", .units = w.SizeUnitsNote()};
    if (s.length != 0) {
        const std::string seconds = w.N(s.seconds) + " s";
        sheet.lines = {
            w.Line("Target size: " + w.N(s.target) + " MB", s.targetKB, "KB"),
            w.Line("Video-only file: " + w.N(s.videoOnly) + " MB", s.videoKB, "KB"),
            w.Line("Interleave overhead: " + w.N(s.overhead, 8) + " KB/s × " + seconds,
                   s.overheadKB, "KB"),
            w.Line("Left for the audio", s.leftKB, "KB"),
            w.Line("× 8 ÷ " + seconds, s.result, "kbps"),
        };
        sheet.parts = w.Parts({{PartKind::Video, "video", s.videoKB / 1024},
                               {PartKind::Audio, "audio", s.leftKB / 1024},
                               {PartKind::Interleave, "interleave overhead", s.overheadKB / 1024}});
        sheet.partsUnit = "MB";
        sheet.whole = w.Part(PartKind::Whole, "the target", s.targetKB / 1024);
    }
    sheet.shownAs = WholeResultText(s.result, separators);
    if (sheet.shownAs.empty()) sheet.reason = AudioReason(w, s);
    return sheet;
}

}  // namespace brevolt
