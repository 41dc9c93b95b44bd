#pragma once

#include <string>

namespace brevolt {

// The audio bitrate in kbps that fills the target size beside the video-only file, less the
// interleave overhead over the whole length. Sizes in MB, length in minutes, overhead in KB/s.
double CalcAudioBitrate(double target, double videoOnly, double length, double overhead);

// The standard bitrate to use for a computed one, with a quality word; empty when not above 0.
std::string SuggestedBitrateWords(double result);

}  // namespace brevolt
