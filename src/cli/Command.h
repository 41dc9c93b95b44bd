// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "cli/Outcome.h"
#include "media/MediaFacts.h"
#include "numtext/Separators.h"

namespace brevolt::cli {

// One calculation of brevolt-calc: its name, a line saying what it computes, its options and the
// computation over them.
struct Command {
    std::string name;
    std::string summary;
    std::vector<OptionRule> options;
    std::function<Outcome(const Options&, const Separators&)> run;
    // What --from's media file answers, in words for the help ("the movie length"), and how: it
    // supplies the options' texts, and refuses a file that cannot answer them.
    std::string fromAnswers;
    std::function<void(const MediaFacts&, Options&)> fromFile;
    // --from may be given several times: each file is read and answers in turn.
    bool severalFiles = false;
    // A result that cannot be given prints only why, on standard error, whatever was asked for:
    // what a script reads from standard output is then the result or nothing.
    bool quietWithoutResult = false;
};

Command VideoCommand();
Command AudioCommand();
Command HDSpaceCommand();
Command SplitCommand();
Command ConvertCommand();
Command FitCommand();

}  // namespace brevolt::cli
