// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "media/MediaFacts.h"

// What the commands take from the media file of --from, as the windows fill their boxes from it.
namespace brevolt::cli {

// A real as an option's text that reads back as the same real.
std::string ExactText(double value);

// The file's duration in minutes, and its size in MB (1 MB = 1,048,576 bytes).
double MinutesOf(const MediaFacts& facts);
double MegabytesOf(const MediaFacts& facts);

// A bitrate in bits per second in Brevolt's kbps (1024 bits per second).
double KbpsOf(double bitsPerSecond);

}  // namespace brevolt::cli
