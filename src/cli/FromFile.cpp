// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FromFile.h"

#include <charconv>

namespace brevolt::cli {

std::string ExactText(double value) {
    char text[32];
    // to_chars writes no terminating null, so the string is built from the start and end pointers;
    // 32 characters hold any double's shortest form.
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

double MinutesOf(const MediaFacts& facts) { return facts.duration / 60; }

double MegabytesOf(const MediaFacts& facts) { return static_cast<double>(facts.size) / 1048576; }

double KbpsOf(double bitsPerSecond) { return bitsPerSecond / 1024; }

}  // namespace brevolt::cli
