// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/avisplit/FileCuts.h"
#include "sheet/WorkingSheet.h"

namespace brevolt::cli {

// What one command computed, for each of the ways it can be printed.
struct Outcome {
    // The inputs as the computation took them, given or by default.
    std::vector<std::pair<std::string, std::variant<double, std::string>>> inputs;
    // The results unrounded, and as the window shows them.
    std::vector<std::pair<std::string, double>> results;
    std::vector<std::pair<std::string, std::string>> shown;
    // What --value prints: the result as the window shows it; empty when the window shows nothing.
    std::string value;
    // What --bps prints: a bitrate result in bits per second; empty when the window shows nothing.
    std::string bps;
    std::vector<WorkingSheet> sheets;
    // What the window shows beside the result, a line each after the working: the quality rating,
    // the suggested bitrate.
    std::vector<std::string> beside;
    // A split of the file --from names, on its own keyframes: each segment where it starts and
    // its bytes.
    std::optional<std::vector<FileCut>> fileCuts{};
    // Each of several things the result is made of (fit's files), with its own results, under
    // the JSON's key `itemsKey`.
    std::optional<std::vector<std::vector<std::pair<std::string, double>>>> items{};
    std::string itemsKey{};
    // What is printed in place of the working when asked for: fit's ffmpeg passes, a command a
    // line.
    std::vector<std::string> lines{};
};

}  // namespace brevolt::cli
