#include "cli/Shared.h"

#include <cmath>

#include "calc/VideoSystems.h"
#include "calc/interleave/Interleave.h"
#include "numtext/NumberText.h"
#include "settings/Settings.h"

namespace brevolt::cli {
namespace {

const std::vector<std::string> SystemWords = {"pal", "ntsc-film", "ntsc"};

}  // namespace

std::string DefaultText(double value) { return NumberText(value, Separators{}); }

OptionRule InterleaveOption() {
    return {"interleave", "MODE:N",
            "off, ms:N for every N milliseconds (40 to 400000), or pal:N, ntsc-film:N or ntsc:N "
            "for every N frames (1 to 10000)",
            "off"};
}

double ReadInterleave(const Options& options, Outcome& outcome) {
    const std::string text = options.Text("interleave").value_or("off");
    outcome.inputs.push_back({"interleave", text});
    double overhead = 0;
    if (text != "off") {
        // The modes in the order of the Advanced dialog's options, after "Don't Calculate".
        const std::vector<std::string> modes = {"ms", "pal", "ntsc-film", "ntsc"};
        const std::size_t colon = text.find(':');
        std::size_t mode = 0;
        while (mode < modes.size() && text.substr(0, colon) != modes[mode]) ++mode;
        const std::optional<double> n =
            colon == std::string::npos ? std::nullopt : ParseNumber(text.substr(colon + 1));
        // The ranges to which the dialog's OK brings its boxes.
        const double low = mode == 0 ? 40 : 1;
        const double high = mode == 0 ? 400000 : 10000;
        if (mode == modes.size() || !n || *n < low || *n > high || std::floor(*n) != *n)
            throw Refused(options.Rule("interleave"), text);
        overhead = CalcInterlOverhead(static_cast<int>(mode) + 1, *n);
    }
    outcome.inputs.push_back({"interleaveOverhead", overhead});
    return overhead;
}

OptionRule SystemOption() {
    return {
        "system", "SYSTEM", "pal (25 fps), ntsc-film (23.976 fps) or ntsc (29.97 fps)",
        SystemWords[static_cast<std::size_t>(VideoSystemOption(DefaultSettings().VideoSystem))]};
}

int ReadSystem(const Options& options, Outcome& outcome) {
    const std::size_t fallback =
        static_cast<std::size_t>(VideoSystemOption(DefaultSettings().VideoSystem));
    const std::size_t system = ReadWord(options, "system", SystemWords, fallback);
    outcome.inputs.push_back({"system", SystemWords[system]});
    outcome.inputs.push_back({"frameRate", FrameRateOf(static_cast<int>(system))});
    return static_cast<int>(system);
}

std::size_t ReadWord(const Options& options, const std::string& name,
                     const std::vector<std::string>& words, std::size_t fallback) {
    const std::optional<std::string> text = options.Text(name);
    if (!text) return fallback;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (*text == words[i]) return i;
    throw Refused(options.Rule(name), *text);
}

}  // namespace brevolt::cli
