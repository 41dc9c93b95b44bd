#include "calc/video/VideoBitrate.h"

namespace brevolt {

double CalcVideoBitrate(double cds, double capacity, double extra, double length, double overhead,
                        double audio) {
    // No bitrate for no time: 0 shows as an empty result, like any result not above 0.
    if (length == 0) return 0;
    double space = cds * (capacity * 1024) - extra * 1024;
    space = space - length * overhead * 60;
    const double bits = space * 8;
    return bits / (length * 60) - audio;
}

std::string VideoQualityWords(double result) {
    if (!(result > 0)) return "";
    if (result < 500) return "Very Poor";
    if (result < 700) return "Poor";
    if (result < 900) return "Medium-Poor";
    if (result < 1100) return "Average-Good";
    if (result < 1500) return "Very Good";
    if (result < 2500) return "Excellent";
    if (result <= 6000) return "Maximum";
    return "Max. setting is 6000";
}

}  // namespace brevolt
