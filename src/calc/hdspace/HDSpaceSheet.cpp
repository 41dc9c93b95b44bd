// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/hdspace/HDSpaceSheet.h"

#include "calc/ResultText.h"
#include "sheet/SheetWriting.h"
#include "text/Tr.h"

namespace brevolt {
namespace {

// "WAV 44.1 kHz: 176,400 bytes/s ÷ 1,024": the rate of a WAV option from its sample rate.
SheetLine WavRateLine(const SheetWriting& w, double sampleRate, double bytesPerSecond,
                      double rateKB) {
    // Only the printed figures are derived here. The rate itself arrives finished: for WAV 44.1
    // kHz it is 176,400 / 1,024 = 172.265625 KB/s.
    return w.Line(Fill(Tr("HDSpaceSheet", "Audio, WAV %1 kHz: %2 bytes/s ÷ %3"),
                       {w.N(sampleRate / 1000, 1), w.N(bytesPerSecond, 0), w.N(1024, 0)}),
                  rateKB, "KB/s");
}

// For a WAV source the steps hold no bitrate, just the source and the rate, so the sample rate and
// the bytes per second are taken from the constants in HDSpace.h.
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
    return w.Line(Fill(Tr("HDSpaceSheet", "Audio, other: %1 kbps ÷ 8"), {w.N(audio.kbps)}),
                  audio.rateKB, "KB/s");
}

}  // namespace

// Computes no sizes of its own: the amounts come from the recorded steps, so the sheet agrees with
// the total the calculator reached. The lines run video, audio rate, audio size, sum, so that each
// figure appears before the line that uses it.
WorkingSheet HDSpaceSheet(const HDSpaceWorking& working, const Separators& separators) {
    const SheetWriting w(separators);
    const TotalSpaceSteps& t = working.total;
    WorkingSheet sheet{.title = Tr("HDSpaceSheet", "Hard-disk space"), .units = w.SizeUnitsNote()};
    if (working.videoByBitrate) {
        const VideoSizeSteps& v = *working.videoByBitrate;
        // Written as ÷ 8 ÷ 1,024 where VideoSizeWorking divides once by 8192. 910 kbps over 100
        // minutes gives 5,460,000 kbits, or about 666.5 MB.
        sheet.lines.push_back(
            w.Line(Fill(Tr("HDSpaceSheet", "Video: %1 kbps × 60 × %2 min ÷ 8 ÷ %3"),
                        {w.N(v.kbps), w.N(v.minutes), w.N(1024, 0)}),
                   v.sizeMB, "MB"));
    } else {
        sheet.lines.push_back(w.Line(Tr("HDSpaceSheet", "Video: its size"), t.videoSizeMB, "MB"));
    }
    sheet.lines.push_back(AudioRateLine(w, working.audio));
    // At 224 kbps the rate is 28 KB/s, so 100 minutes take 28 × 6,000 / 1,024 = 164.0625 MB.
    sheet.lines.push_back(w.Line(Fill(Tr("HDSpaceSheet", "Audio: %1 KB/s × %2 s ÷ %3"),
                                      {w.N(t.audioRateKB), w.N(t.seconds), w.N(1024, 0)}),
                                 t.audioMB, "MB"));
    sheet.lines.push_back(w.Line(Tr("HDSpaceSheet", "Video and audio"), t.totalMB, "MB"));
    // The same two amounts that TotalSpaceWorking added up to make the total.
    sheet.parts = w.Parts({{PartKind::Video, Tr("HDSpaceSheet", "video"), t.videoSizeMB},
                           {PartKind::Audio, Tr("HDSpaceSheet", "audio"), t.audioMB}});
    sheet.partsUnit = "MB";
    sheet.shownAs = WholeResultText(t.totalMB, separators);
    // A reason is given only when there is no text to show. A total of 0.3 MB then gets the
    // rounding message, a total of 0 the other one.
    if (sheet.shownAs.empty())
        sheet.reason =
            t.totalMB > 0
                ? TooSmallReason(w,
                                 Tr("HDSpaceSheet",
                                    "The space, %1 MB, is less than one half and rounds to "
                                    "nothing."),
                                 t.totalMB)
                : Tr("HDSpaceSheet", "The video and the audio need no space.");
    return sheet;
}

}  // namespace brevolt
