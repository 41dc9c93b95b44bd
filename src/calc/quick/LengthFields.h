// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/DurationTexts.h"
#include "calc/quick/LengthUnits.h"
#include "numtext/Separators.h"

namespace brevolt {

// The largest length the minutes field and the frames field take: the windows bring a longer one
// down within it, brevolt-calc refuses it.
inline constexpr double LengthMinutesLimit = 10000;
inline constexpr double LengthFramesLimit = 3000000;

// The text of a length in minutes in the minutes field: whole minutes without a point, three
// decimals at most.
std::string MinutesText(double minutes, const Separators& separators);

// One field of the time group: the value a computation reads and the text the field shows.
struct LengthField {
    double value = 0;
    std::string text;
};

// The five fields of the time group, and the length that the last computation stored.
struct LengthFields {
    LengthField hours{};
    LengthField minutes{};
    LengthField seconds{};
    LengthField length{};  // the whole length in minutes
    LengthField frames{};
    std::optional<double> stored{};  // the movie length stored, when a computation stored one
};

// The conversions between the fields. Each reads the fields as the ones before it left them.
enum class LengthOp {
    TimeToMinutes,    // the length from the hours, minutes and seconds
    MinutesToFrames,  // the frames from the length; stores the length of the whole frames
    FramesToTime,     // the hours, minutes and seconds from the frames; stores their length
    MinutesToTime,    // the hours, minutes and seconds from the length
};

// What each edit recomputes, in order.
inline constexpr std::array<LengthOp, 2> FromTime{LengthOp::TimeToMinutes,
                                                  LengthOp::MinutesToFrames};
inline constexpr std::array<LengthOp, 2> FromMinutes{LengthOp::MinutesToFrames,
                                                     LengthOp::MinutesToTime};
inline constexpr std::array<LengthOp, 2> FromFrames{LengthOp::FramesToTime,
                                                    LengthOp::TimeToMinutes};
// The window opening on a stored length, and a new frame rate.
inline constexpr std::array<LengthOp, 2> OnOpening{LengthOp::MinutesToFrames,
                                                   LengthOp::FramesToTime};
inline constexpr std::array<LengthOp, 1> AtNewRate{LengthOp::MinutesToFrames};

// One conversion as it ran.
struct LengthStep {
    LengthOp op = LengthOp::TimeToMinutes;
    JoinMinutesSteps joined{};    // TimeToMinutes
    WholeFramesSteps framed{};    // MinutesToFrames
    FramesLengthSteps counted{};  // FramesToTime, and the length MinutesToFrames stores
    double minutes = 0;           // MinutesToTime: the length it splits
    double seconds = 0;           // the seconds split into the time fields
};

// The conversions run over the fields at a frame rate, and the fields they leave.
struct LengthChain {
    double frameRate = 0;
    std::vector<LengthStep> steps{};
    LengthFields fields{};
};
LengthChain ConvertLength(std::span<const LengthOp> ops, LengthFields fields, double frameRate,
                          const Separators& separators);

}  // namespace brevolt
