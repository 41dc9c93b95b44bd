// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Shared.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "calc/ResultText.h"
#include "calc/VideoSystems.h"
#include "calc/interleave/Interleave.h"
#include "numtext/NumberText.h"
#include "settings/Settings.h"
#include "text/Tr.h"

namespace brevolt::cli {
namespace {

std::vector<std::string> SystemWords() {
    std::vector<std::string> words;
    for (const VideoSystemRow& system : VideoSystems) words.emplace_back(system.word);
    return words;
}

// The options' texts name the three systems one by one.
static_assert(VideoSystems.size() == 3);

}  // namespace

std::string DefaultText(double value) {
    const std::string text = NumberText(value, Separators{});
    if (ParseNumber(text)) return text;
    // Fifteen digits round the largest reals up beyond the range of a real, where no option could
    // read them back: those are written in full.
    std::array<char, 32> full{};
    std::string exact(full.data(), std::to_chars(full.begin(), full.end(), value).ptr);
    std::ranges::replace(exact, 'e', 'E');
    return exact;
}

std::string RangeWords(const Range& range) {
    const std::string min = DefaultText(range.min);
    const std::string max = DefaultText(range.max);
    if (range.whole) return Fill(Tr("CalcOptions", "a whole number from %1 to %2"), {min, max});
    if (range.aboveMin) return Fill(Tr("CalcOptions", "above %1, up to %2"), {min, max});
    return Fill(Tr("CalcOptions", "from %1 to %2"), {min, max});
}

OptionRule NumberOption(std::string name, std::string meta, const std::string& what,
                        std::string fallback, Range range) {
    //: What a number option accepts: %1 what the number stands for ("the movie length in
    //: minutes"), %2 its range ("above 0, up to 100").
    return {std::move(name), std::move(meta),
            Fill(Tr("CalcOptions", "%1, %2"), {what, RangeWords(range)}), std::move(fallback),
            range};
}

OptionRule InterleaveOption() {
    const auto frames = [](std::size_t system) {
        return VideoSystems[system].word + std::string(":N");
    };
    //: What --interleave accepts. %1, %2 and %5 to %7 are written as they are typed (N stands for
    //: a whole number); %3 and %4, %8 and %9 are the limits of N.
    std::string accepts = Fill(
        Tr("CalcOptions",
           "%1, %2 for every N milliseconds (%3 to %4), or %5, %6 or %7 for every N frames (%8 to "
           "%9)"),
        {"off", "ms:N", DefaultText(InterleaveTimeRange.min), DefaultText(InterleaveTimeRange.max),
         frames(0), frames(1), frames(2), DefaultText(InterleaveFramesRange.min),
         DefaultText(InterleaveFramesRange.max)});
    //: What the value of --interleave stands for in the help: a mode, then a number.
    return {"interleave", Tr("CalcOptions", "MODE:N"), std::move(accepts), "off"};
}

double ReadInterleave(const Options& options, Outcome& outcome) {
    const std::string text = Folded(options.Text("interleave").value_or("off"));
    outcome.inputs.push_back({"interleave", text});
    double overhead = 0;
    if (text != "off") {
        const std::size_t colon = text.find(':');
        const std::string word = text.substr(0, colon);
        const std::vector<std::string> systems = SystemWords();
        const auto system = std::ranges::find(systems, word);
        std::optional<InterleaveMode> mode;
        if (word == "ms")
            mode = InterleaveMode::Time;
        else if (system != systems.end())
            mode = FramesModeOf(static_cast<int>(system - systems.begin()));
        const std::optional<double> n =
            colon == std::string::npos ? std::nullopt : ParseNumber(text.substr(colon + 1));
        const InterleaveRange range =
            mode == InterleaveMode::Time ? InterleaveTimeRange : InterleaveFramesRange;
        if (!mode || !n || *n < range.min || *n > range.max || std::floor(*n) != *n)
            throw Refused(options.Rule("interleave"), *options.Text("interleave"));
        overhead = CalcInterlOverhead(*mode, *n);
    }
    outcome.inputs.push_back({"interleaveOverhead", overhead});
    return overhead;
}

OptionRule BpsOption() {
    return {"bps", "",
            Fill(Tr("CalcOptions",
                    "print only the bitrate in bits per second, a whole number, for other "
                    "programs: a kbps here is %1 bits per second, where ffmpeg's k is %2"),
                 {DefaultText(BitsPerSecondPerKbps), DefaultText(1000)})};
}

OptionRule SystemOption() {
    const auto word = [](std::size_t system) { return VideoSystems[system].word; };
    const auto rate = [](std::size_t system) {
        return DefaultText(VideoSystems[system].frameRate);
    };
    //: What --system accepts: %1, %3 and %5 are written as they are typed, %2, %4 and %6 are their
    //: frame rates.
    std::string accepts = Fill(Tr("CalcOptions", "%1 (%2 fps), %3 (%4 fps) or %5 (%6 fps)"),
                               {word(0), rate(0), word(1), rate(1), word(2), rate(2)});
    return {"system", Tr("CalcOptions", "SYSTEM"), std::move(accepts),
            word(static_cast<std::size_t>(VideoSystemOption(DefaultSettings().VideoSystem)))};
}

int ReadSystem(const Options& options, Outcome& outcome) {
    const std::size_t fallback =
        static_cast<std::size_t>(VideoSystemOption(DefaultSettings().VideoSystem));
    const std::size_t system = ReadWord(options, "system", SystemWords(), fallback);
    outcome.inputs.push_back({"system", std::string(VideoSystems[system].word)});
    outcome.inputs.push_back({"frameRate", VideoSystems[system].frameRate});
    return static_cast<int>(system);
}

std::size_t ReadWord(const Options& options, const std::string& name,
                     const std::vector<std::string>& words, std::size_t fallback) {
    const std::optional<std::string> text = options.Text(name);
    if (!text) return fallback;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (Folded(*text) == Folded(words[i])) return i;
    throw Refused(options.Rule(name), *text);
}

std::string Folded(std::string_view word) {
    std::string folded(word);
    // ASCII only: every word the command takes is, and a byte of UTF-8 stays as it is.
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::optional<std::array<double, 3>> ClockParts(const std::string& text) {
    std::array<double, 3> parts{};
    std::size_t from = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t colon = i < 2 ? text.find(':', from) : text.size();
        if (colon == std::string::npos) return std::nullopt;
        const std::optional<double> part = ParseNumber(text.substr(from, colon - from));
        if (!part || *part < 0 || (i < 2 && std::floor(*part) != *part)) return std::nullopt;
        parts[i] = *part;
        from = colon + 1;
    }
    return parts;
}

}  // namespace brevolt::cli
