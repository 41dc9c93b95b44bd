// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>

#include "calc/TimeBoxes.h"
#include "calc/VideoSystems.h"
#include "calc/quick/LengthFields.h"
#include "calc/quick/LengthSheet.h"
#include "calc/quick/SizeFields.h"
#include "calc/quick/SizeSheet.h"
#include "calc/quick/SizeUnits.h"
#include "cli/Command.h"
#include "cli/FromFile.h"
#include "cli/Shared.h"
#include "numtext/NumberText.h"
#include "settings/Settings.h"
#include "text/Tr.h"

namespace brevolt::cli {
namespace {

const std::vector<std::string> SizeUnits = {"B", "KB", "MB", "GB"};
const std::vector<std::string> LengthForms = {"time", "minutes", "frames"};
// The window's hours, minutes and seconds boxes hold no more.
constexpr std::array TimeLimits = {HoursLimit, MinutesLimit, SecondsLimit};

// What --size accepts: each unit's field takes the same largest size, named in every unit.
std::string SizeAccepts() {
    const auto limit = [](SizeUnit unit) { return DefaultText(SizeLimit(unit)); };
    //: %1 to %2 bytes is the range of the size; %3, %4 and %5 are its largest in GB, MB and KB.
    return Fill(Tr("ConvertCommand", "a size from %1 to %2 bytes (%3 GB, %4 MB, %5 KB)"),
                {DefaultText(0), limit(SizeUnit::B), limit(SizeUnit::GB), limit(SizeUnit::MB),
                 limit(SizeUnit::KB)});
}

// Whether --to, in any case, names the field of `word`; none given names every field.
bool Printed(const std::optional<std::string>& to, const std::string& word) {
    return !to || Folded(*to) == Folded(word);
}

// The size fields as the window shows them after a value is typed into one: the typed one as it
// is, the others computed and tidied; in the order GB, MB, KB, B.
void ConvertSize(const Options& o, const Separators& separators, Outcome& out,
                 std::vector<std::string>& values) {
    const auto unit = static_cast<SizeUnit>(ReadWord(o, "unit", SizeUnits, 2));
    const double size = o.Number("size", DefaultSettings().QuickSizeMB);
    if (size > SizeLimit(unit)) throw Refused(o.Rule("size"), *o.Text("size"));
    out.inputs.push_back({"size", size});
    out.inputs.push_back({"unit", SizeUnits[static_cast<std::size_t>(unit)]});
    const SizeChain chain = SizeFieldsFrom(size, unit, separators);
    std::array<std::string, 4> texts;  // B, KB, MB, GB
    std::array<double, 4> numbers{};
    texts[static_cast<std::size_t>(unit)] = NumberText(size, separators);
    numbers[static_cast<std::size_t>(unit)] = size;
    for (const SizeStep& step : chain.steps) {
        texts[static_cast<std::size_t>(step.to)] = TidySizeText(step.text, step.to, separators);
        numbers[static_cast<std::size_t>(step.to)] = step.value;
    }
    for (std::size_t i = 4; i-- > 0;) {
        out.results.push_back({SizeUnits[i], numbers[i]});
        out.shown.push_back({SizeUnits[i], texts[i]});
    }
    const std::optional<std::string> to = o.Text("to");
    std::string value;
    for (std::size_t i = 4; i-- > 0;)
        if (Printed(to, SizeUnits[i])) value += (value.empty() ? "" : " ") + texts[i];
    values.push_back(value);
    out.sheets.push_back(SizeSheet(chain, {texts[3], texts[2], texts[1], texts[0]}, separators));
}

// The hours, minutes and seconds of "H:M:S".
LengthFields ReadTime(const Options& o, const Separators& separators) {
    const std::string text = *o.Text("time");
    const std::optional<std::array<double, 3>> clock = ClockParts(text);
    if (!clock) throw Refused(o.Rule("time"), text);
    const std::array<double, 3>& parts = *clock;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i] > TimeLimits[i]) throw Refused(o.Rule("time"), text);
    const auto field = [&](double v) { return LengthField{v, NumberText(v, separators)}; };
    return {.hours = field(parts[0]), .minutes = field(parts[1]), .seconds = field(parts[2])};
}

// The time fields as the window shows them after a length is typed into one form of it.
void ConvertLengthFields(const Options& o, const Separators& separators, Outcome& out,
                         std::vector<std::string>& values) {
    const bool time = o.Text("time").has_value();
    const bool frames = o.Text("frames").has_value();
    if (time + frames + o.Text("minutes").has_value() > 1)
        throw ExcludingEachOther({"--minutes", "--time", "--frames"});
    const double rate = FrameRateOf(ReadSystem(o, out));
    LengthFields fields;
    std::span<const LengthOp> ops = FromMinutes;
    if (time) {
        fields = ReadTime(o, separators);
        ops = FromTime;
        out.inputs.push_back({"time", *o.Text("time")});
    } else if (frames) {
        const double f = o.Number("frames", 0);
        fields.frames = {f, NumberText(f, separators)};
        ops = FromFrames;
        out.inputs.push_back({"frames", f});
    } else {
        const double m = o.Number("minutes", DefaultSettings().MovieLength);
        fields.length = {m, NumberText(m, separators)};
        out.inputs.push_back({"minutes", m});
    }
    LengthChain chain = ConvertLength(ops, fields, rate, separators);
    // The time as the window's boxes show it once they are left, whichever form the length was
    // given in: filled, carried and the seconds with two decimals.
    TimeBoxes boxes(chain.fields.hours.text, chain.fields.minutes.text, chain.fields.seconds.text,
                    separators);
    boxes.Normalize(nullptr);
    boxes.ShowSeconds();
    const LengthFields& f = chain.fields;
    const std::string clock = f.hours.text + ":" + f.minutes.text + ":" + f.seconds.text;
    out.results.push_back({"minutes", f.length.value});
    out.results.push_back({"frames", f.frames.value});
    if (f.stored) out.results.push_back({"movieLength", *f.stored});
    const std::array<std::string, 3> texts = {clock, f.length.text, f.frames.text};
    out.shown.push_back({"time", clock});
    out.shown.push_back({"minutes", f.length.text});
    out.shown.push_back({"frames", f.frames.text});
    const std::optional<std::string> to = o.Text("to");
    std::string value;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (Printed(to, LengthForms[i])) value += (value.empty() ? "" : " ") + texts[i];
    values.push_back(value);
    out.sheets.push_back(LengthSheet(chain, separators));
}

}  // namespace

Command ConvertCommand() {
    return {
        "convert",
        Tr("ConvertCommand",
           "a size between GB, MB, KB and bytes, and a length between hours:minutes:seconds, "
           "minutes and frames"),
        {
            //: What the value of --size stands for in the help: a number.
            {"size", Tr("ConvertCommand", "N"), SizeAccepts(),
             DefaultText(DefaultSettings().QuickSizeMB)},
            {"unit", Tr("ConvertCommand", "UNIT"),
             //: What --unit accepts: %1 to %4 are the units as they are typed, %5 the option.
             Fill(Tr("ConvertCommand", "%1, %2, %3 or %4, the unit of %5"),
                  {"GB", "MB", "KB", "B", "--size"}),
             "MB"},
            //: What the value of --minutes stands for in the help: minutes.
            NumberOption("minutes", Tr("ConvertCommand", "MIN"),
                         Tr("ConvertCommand", "a length in minutes"),
                         DefaultText(DefaultSettings().MovieLength), {.max = LengthMinutesLimit}),
            //: What the value of --time stands for in the help: hours, minutes and seconds.
            {"time", Tr("ConvertCommand", "H:M:S"),
             Fill(Tr("ConvertCommand",
                     "a length as hours:minutes:seconds, whole hours from %1 to %2, whole minutes "
                     "from %1 to %3 and seconds from %1 to %4"),
                  {DefaultText(0), DefaultText(HoursLimit), DefaultText(MinutesLimit),
                   DefaultText(SecondsLimit)})},
            NumberOption("frames", Tr("ConvertCommand", "N"),
                         Tr("ConvertCommand", "a length in frames"), "",
                         {.max = LengthFramesLimit, .whole = true}),
            SystemOption(),
            {"to", Tr("ConvertCommand", "FORM"),
             //: What --to accepts: %1 is the option, %2 to %8 the fields' words as they are
             //: typed.
             Fill(Tr("ConvertCommand",
                     "the one field %1 prints: %2, %3, %4 or %5 of the size given; %6, %7 or %8 "
                     "of the length given"),
                  {"--value", "GB", "MB", "KB", "B", LengthForms[0], LengthForms[1],
                   LengthForms[2]})},
        },
        [](const Options& o, const Separators& separators) {
            Outcome out;
            bool size = o.Text("size") || o.Text("unit");
            bool length = o.Text("minutes") || o.Text("time") || o.Text("frames");
            // Neither given: both groups, as the window opens on the stored size and length.
            if (!size && !length) size = length = true;
            if (const std::optional<std::string> to = o.Text("to")) {
                const bool ofSize = std::ranges::any_of(
                    SizeUnits, [&](const std::string& unit) { return Printed(to, unit); });
                const bool ofLength = std::ranges::any_of(
                    LengthForms, [&](const std::string& form) { return Printed(to, form); });
                if ((!ofSize || !size) && (!ofLength || !length)) throw Refused(o.Rule("to"), *to);
            }
            std::vector<std::string> values;
            if (size) ConvertSize(o, separators, out, values);
            if (length) ConvertLengthFields(o, separators, out, values);
            for (const std::string& v : values)
                if (!v.empty()) out.value += (out.value.empty() ? "" : "\n") + v;
            return out;
        },
        Tr("ConvertCommand", "the length in minutes, and the size in the unit of --unit"),
        [](const MediaFacts& file, Options& o) {
            // The size in the unit given, else in MB; a length given in any form wins.
            const auto unit = static_cast<SizeUnit>(ReadWord(o, "unit", SizeUnits, 2));
            o.Supply("size",
                     ExactText(ConvertSize(static_cast<double>(file.size), SizeUnit::B, unit)));
            if (!o.Text("time") && !o.Text("frames"))
                o.Supply("minutes", ExactText(MinutesOf(file)));
        },
    };
}

}  // namespace brevolt::cli
