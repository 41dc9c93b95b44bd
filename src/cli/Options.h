// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "media/MediaFacts.h"

namespace brevolt::cli {

// What a number option accepts.
struct Range {
    double min = 0;
    bool aboveMin = false;  // strictly above min, else min itself is accepted
    // A field without a limit in its window takes every real.
    double max = std::numeric_limits<double>::max();
    bool whole = false;
};

// Whether a number is one the range accepts.
bool InRange(double value, const Range& range);

// One option of a command: its name, what its value stands for, the words that say what it
// accepts (shown in the help and in the message that refuses a value), and the range of a number.
// An option without a value (its meta empty) is a flag, and its words say what it does.
struct OptionRule {
    std::string name;        // without the dashes
    std::string meta;        // "MIN"; empty for a flag
    std::string accepts;     // "the movie length in minutes, above 0"
    std::string fallback{};  // the default as the help shows it; empty for none
    Range range{};
    bool repeats = false;  // given once for each of several things (fit's audio tracks)
};

// Input the command refuses: one line for standard error.
class BadInput : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An argument as a message quotes it: in single quotes, with the control characters (C0, DEL and
// C1) and the backslash escaped, so that no terminal sequence passes through from the arguments.
std::string Quoted(std::string_view argument);

// A refusal of an option's value that says what the option accepts.
BadInput Refused(const OptionRule& rule, const std::string& given);

// A refusal of two or three options ("--value", "--json") given together that exclude each other.
BadInput ExcludingEachOther(const std::vector<std::string>& names);

// The arguments of one command: its options with their texts, and the flags every command takes.
class Options {
  public:
    // Refuses an unknown option, an option given twice (but one that repeats, and --from when
    // `severalFiles`), a missing value, a stray argument and dashes without a name.
    Options(const std::vector<std::string>& args, const std::vector<OptionRule>& rules,
            bool severalFiles = false);

    bool help = false;
    bool value = false;
    bool json = false;
    // The media file whose facts answer the options not given (--from FILE), and its facts once
    // read.
    std::optional<std::string> from;
    std::optional<MediaFacts> file;
    // Every file of --from in order, the first of them `from`, and their facts once read.
    std::vector<std::string> fromAll;
    std::vector<MediaFacts> files;

    // An option's text as the file answers it, unless the option was given: what is given wins.
    void Supply(const std::string& name, std::string text);

    // The text given for an option, if it was given (the first, for one that repeats); empty for
    // a flag.
    std::optional<std::string> Text(const std::string& name) const;
    // Every text given for an option that repeats, in order.
    std::vector<std::string> Texts(const std::string& name) const;
    // The option's number, or the fallback when it was not given; refuses a text that is not a
    // number or is out of the option's range.
    double Number(const std::string& name, double fallback) const;
    const OptionRule& Rule(const std::string& name) const;

  private:
    // The options of the command and the flags, between spaces, for a refusal.
    std::string Known() const;

    const std::vector<OptionRule>& rules_;
    std::map<std::string, std::string> given_;
    std::map<std::string, std::vector<std::string>> repeated_;
    std::set<std::string> supplied_;  // the options whose text the file answered
};

// A number as a script writes it ("12", "-3.5", "1e3"); none for any other text, or one beyond the
// range of a real.
std::optional<double> ParseNumber(const std::string& text);

// What the value of --from stands for, as the help names it.
std::string FileMeta();

}  // namespace brevolt::cli
