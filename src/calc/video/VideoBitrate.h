#pragma once

#include <string>

namespace brevolt {

// The video bitrate in kbps that fits on the CDs after the extra space and the interleave overhead
// over the whole length, less the audio bitrate. Sizes in MB, length in minutes, overhead in KB
// per second, audio in kbps.
double CalcVideoBitrate(double cds, double capacity, double extra, double length, double overhead,
                        double audio);

// The quality words for a video bitrate, empty when it is not above 0.
std::string VideoQualityWords(double result);

}  // namespace brevolt
