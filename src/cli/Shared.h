// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Options.h"
#include "cli/Outcome.h"

// What several commands share: the text of a default, the interleave setting and the video
// system. An option left out takes its field's value in DefaultSettings, which a window shows
// when it first opens.
namespace brevolt::cli {

// A number (a default, a limit) as the help shows it, and as an option reads it back.
std::string DefaultText(double value);

// A range in words that name both of its ends: "above 0, up to 1E+20", "from 0 to 10000", "a
// whole number from 1 to 100".
std::string RangeWords(const Range& range);

// An option whose value is a number: what it stands for, then its range.
OptionRule NumberOption(std::string name, std::string meta, const std::string& what,
                        std::string fallback = "", Range range = {});

// The interleave option: "off", "ms:N", "pal:N", "ntsc-film:N" or "ntsc:N".
OptionRule InterleaveOption();
// The overhead in KB per second of the interleave option (none given: not counted), added to the
// outcome's inputs.
double ReadInterleave(const Options& options, Outcome& outcome);

// The --bps flag of a command whose result is a bitrate, and its text for the outcome.
OptionRule BpsOption();

// The video system option: "pal", "ntsc-film" or "ntsc".
OptionRule SystemOption();
// The video system's option index (0 PAL, 1 NTSC 23.976, 2 NTSC 29.97), added to the inputs.
int ReadSystem(const Options& options, Outcome& outcome);

// The hours, minutes and seconds of "H:M:S", the hours and minutes whole and none negative; none
// for any other text. Each command holds the parts to its own limits.
std::optional<std::array<double, 3>> ClockParts(const std::string& text);

// A word as the command compares it: in any case, as a person may type it ("PAL", "gb").
std::string Folded(std::string_view word);

// The text of an option given by a word, in any case: its index among the words, or a refusal.
std::size_t ReadWord(const Options& options, const std::string& name,
                     const std::vector<std::string>& words, std::size_t fallback);

}  // namespace brevolt::cli
