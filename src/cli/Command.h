#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "cli/Outcome.h"
#include "numtext/Separators.h"

namespace brevolt::cli {

// One calculation of brevolt-calc: its name, a line saying what it computes, its options and the
// computation over them.
struct Command {
    std::string name;
    std::string summary;
    std::vector<OptionRule> options;
    std::function<Outcome(const Options&, const Separators&)> run;
};

Command VideoCommand();
Command AudioCommand();
Command HDSpaceCommand();
Command SplitCommand();
Command ConvertCommand();

}  // namespace brevolt::cli
