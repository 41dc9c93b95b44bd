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

namespace brevolt::cli {
namespace {

std::vector<std::string> SystemWords() {
    std::vector<std::string> words;
    for (const VideoSystemRow& system : VideoSystems) words.emplace_back(system.word);
    return words;
}

// "a, b or c".
std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    return text;
}

std::string RangeText(InterleaveRange range) {
    return DefaultText(range.min) + " to " + DefaultText(range.max);
}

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
    if (range.whole)
        return "a whole number from " + DefaultText(range.min) + " to " + DefaultText(range.max);
    return (range.aboveMin ? "above " + DefaultText(range.min) + ", up to "
                           : "from " + DefaultText(range.min) + " to ") +
           DefaultText(range.max);
}

OptionRule NumberOption(std::string name, std::string meta, const std::string& what,
                        std::string fallback, Range range) {
    return {std::move(name), std::move(meta), what + ", " + RangeWords(range), std::move(fallback),
            range};
}

OptionRule InterleaveOption() {
    std::vector<std::string> frames;
    for (const std::string& word : SystemWords()) frames.push_back(word + ":N");
    return {"interleave", "MODE:N",
            "off, ms:N for every N milliseconds (" + RangeText(InterleaveTimeRange) + "), or " +
                Listed(frames) + " for every N frames (" + RangeText(InterleaveFramesRange) + ")",
            "off"};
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
            "print only the bitrate in bits per second, a whole number, for other programs: a kbps "
            "here is " +
                DefaultText(BitsPerSecondPerKbps) + " bits per second, where ffmpeg's k is 1000"};
}

OptionRule SystemOption() {
    std::vector<std::string> systems;
    for (const VideoSystemRow& system : VideoSystems)
        systems.push_back(std::string(system.word) + " (" + DefaultText(system.frameRate) +
                          " fps)");
    return {"system", "SYSTEM", Listed(systems),
            VideoSystems[static_cast<std::size_t>(VideoSystemOption(DefaultSettings().VideoSystem))]
                .word};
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

}  // namespace brevolt::cli
