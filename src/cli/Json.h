// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/Outcome.h"

namespace brevolt::cli {

// The outcome of a command as one JSON object. Numbers are written so that reading them back
// gives the same reals.
std::string OutcomeJson(const std::string& command, const Outcome& outcome);

// A text as a JSON string, and a real as the shortest JSON number that reads back as it.
std::string JsonText(const std::string& text);
std::string JsonNumber(double value);

// The items as a JSON array, each written by `write`.
template <class T, class F>
std::string JsonArray(const std::vector<T>& items, F write) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + write(items[i]);
    return out + "]";
}

}  // namespace brevolt::cli
