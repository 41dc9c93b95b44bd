#pragma once

#include <string>

#include "cli/Outcome.h"

namespace brevolt::cli {

// The outcome of a command as one JSON object. Numbers are written so that reading them back
// gives the same reals.
std::string OutcomeJson(const std::string& command, const Outcome& outcome);

}  // namespace brevolt::cli
