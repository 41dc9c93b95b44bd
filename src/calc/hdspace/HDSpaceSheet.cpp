#include "calc/hdspace/HDSpaceSheet.h"

#include "calc/ResultText.h"
#include "sheet/SheetWriting.h"

namespace brevolt {
namespace {

// "WAV 44.1 kHz: 176,400 bytes/s ÷ 1,024": the rate of a WAV option from its sample rate.
SheetLine WavRateLine(const SheetWriting& w, double sampleRate, double bytesPerSecond,
                      double rateKB) {
    return w.Line("Audio, WAV " + w.N(sampleRate / 1000, 1) + " kHz: " + w.N(bytesPerSecond, 0) +
                      " bytes/s ÷ " + w.N(1024, 0),
                  rateKB, "KB/s");
}

SheetLine AudioRateLine(const SheetWriting& w, const AudioRateSteps& audio) {
    switch (audio.source) {
        case AudioSource::Wav44:
            return WavRateLine(w, Wav44SampleRate, Wav44BytesPerSecond, audio.rateKB);
        case AudioSource::Wav48:
            return WavRateLine(w, Wav48SampleRate, Wav48BytesPerSecond, audio.rateKB);
        case AudioSource::Other:
            break;
    }
    // As the calculator counts it: an eighth of the bitrate, taken as KB per second.
    return w.Line("Audio, other: " + w.N(audio.kbps) + " kbps ÷ 8", audio.rateKB, "KB/s");
}

}  // namespace

WorkingSheet HDSpaceSheet(const HDSpaceWorking& working, const Separators& separators) {
    const SheetWriting w(separators);
    const TotalSpaceSteps& t = working.total;
    WorkingSheet sheet{.title = "Hard-disk space", .units = w.SizeUnitsNote()};
    if (working.videoByBitrate) {
        const VideoSizeSteps& v = *working.videoByBitrate;
        sheet.lines.push_back(w.Line("Video: " + w.N(v.kbps) + " kbps × 60 × " + w.N(v.minutes) +
                                         " min ÷ 8 ÷ " + w.N(1024, 0),
                                     v.sizeMB, "MB"));
    } else {
        sheet.lines.push_back(w.Line("Video: its size", t.videoSizeMB, "MB"));
    }
    sheet.lines.push_back(AudioRateLine(w, working.audio));
    sheet.lines.push_back(w.Line(
        "Audio: " + w.N(t.audioRateKB) + " KB/s × " + w.N(t.seconds) + " s ÷ " + w.N(1024, 0),
        t.audioMB, "MB"));
    sheet.lines.push_back(w.Line("Video and audio", t.totalMB, "MB"));
    sheet.parts =
        w.Parts({{PartKind::Video, "video", t.videoSizeMB}, {PartKind::Audio, "audio", t.audioMB}});
    sheet.partsUnit = "MB";
    sheet.shownAs = WholeResultText(t.totalMB, separators);
    if (sheet.shownAs.empty())
        sheet.reason = t.totalMB > 0 ? TooSmallReason(w, "The space", t.totalMB, "MB")
                                     : "The video and the audio need no space.";
    return sheet;
}

}  // namespace brevolt
