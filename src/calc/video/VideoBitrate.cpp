// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/video/VideoBitrate.h"

#include "text/Tr.h"

namespace brevolt {

// Computes the video bitrate and rates it in words. The space left after the extra material and
// the overhead is spread over the seconds, and the audio is taken off last. One 650 MB disc over
// 100 minutes with no overhead holds 665600 KB, or 887.47 kbps; less 128 for audio that is 759.47,
// rated "Medium-Poor".
VideoBitrateSteps VideoBitrateWorking(double cds, double capacity, double extra, double length,
                                      double overhead, double audio) {
    VideoBitrateSteps s{.cds = cds,
                        .capacity = capacity,
                        .extra = extra,
                        .length = length,
                        .overhead = overhead,
                        .audio = audio};
    // No bitrate for no time: 0 shows as an empty result, like any result not above 0.
    if (length == 0) return s;
    s.discsKB = cds * (capacity * 1024);
    s.extraKB = extra * 1024;
    s.overheadKB = length * overhead * 60;
    s.leftKB = (s.discsKB - s.extraKB) - s.overheadKB;
    s.seconds = length * 60;
    s.totalKbps = s.leftKB * 8 / s.seconds;
    s.result = s.totalKbps - audio;
    return s;
}

std::string VideoQualityWords(double result) {
    // Written as a negation so that a NaN also gives no words; it would otherwise fail each
    // comparison and reach the last line.
    if (!(result > 0)) return "";
    if (result < 500) return Tr("VideoQualityWords", "Very Poor");
    if (result < 700) return Tr("VideoQualityWords", "Poor");
    if (result < 900) return Tr("VideoQualityWords", "Medium-Poor");
    if (result < 1100) return Tr("VideoQualityWords", "Average-Good");
    if (result < 1500) return Tr("VideoQualityWords", "Very Good");
    if (result < 2500) return Tr("VideoQualityWords", "Excellent");
    if (result <= 6000) return Tr("VideoQualityWords", "Maximum");
    return Tr("VideoQualityWords", "Max. setting is 6000");
}

}  // namespace brevolt
