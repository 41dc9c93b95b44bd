// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RunCalc.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "cli/Command.h"
#include "cli/Json.h"
#include "cli/ProbeCommand.h"
#include "text/Tr.h"

namespace brevolt::cli {
namespace {

// What --value, --bps and --json print is read back by scripts, which write numbers with a point:
// they get the same text in every locale. The working as text is for people, in their separators.
const Separators ScriptSeparators{".", ""};

// Built for each run, so that their texts are in the language of the catalogue read then.
std::vector<Command> Commands() {
    return {VideoCommand(), AudioCommand(),   HDSpaceCommand(),
            SplitCommand(), ConvertCommand(), FitCommand()};
}

// Characters, not bytes, so that a text of another language keeps the help's columns.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// The text, then spaces up to the column `width` characters on, and at least one.
std::string Padded(const std::string& text, std::size_t width) {
    return text + std::string(Width(text) < width ? width - Width(text) : 1, ' ');
}

std::string ExitStatuses() {
    return "\n" +
           Fill(Tr("RunCalc",
                   "Exit status: %1 when a result is shown, %2 when none is (the working says "
                   "why), %3 when the input is refused."),
                {std::to_string(Shown), std::to_string(NothingShown), std::to_string(Refusal)}) +
           "\n";
}

std::string Usage(const std::vector<Command>& commands) {
    std::string text = Tr("RunCalc", "Usage: brevolt-calc COMMAND [OPTIONS]") + "\n" +
                       Tr("RunCalc", "The calculations of Brevolt's windows, with their working.") +
                       "\n\n" + Tr("RunCalc", "Commands:") + "\n";
    for (const Command& c : commands) text += "  " + Padded(c.name, 10) + c.summary + "\n";
    text += "  " + Padded(ProbeName, 10) + ProbeSummary() + "\n";
    //: %1, %2 and %4 are options and %3 the command that prints a command's help, as they are
    //: typed.
    text += "\n" +
            Fill(Tr("RunCalc",
                    "brevolt-calc COMMAND %1 (or %2, or brevolt-calc %3 COMMAND) lists a command's "
                    "options; brevolt-calc %4 prints the version."),
                 {"--help", "-h", "help", "--version"}) +
            "\n";
    return text + ExitStatuses();
}

std::string Help(const Command& c) {
    //: %1 is the command, as it is typed.
    std::string text =
        Fill(Tr("RunCalc", "Usage: brevolt-calc %1 [OPTIONS]"), {c.name}) + "\n" +
        //: %1 is what the command computes ("the video bitrate in kbps that …").
        Fill(Tr("RunCalc", "Computes %1, as the window does, and prints its working."),
             {c.summary}) +
        "\n\n" + Tr("RunCalc", "Options:") + "\n";
    const auto option = [&](const std::string& left, const std::string& right) {
        text += "  " + Padded(left, 26) + right + "\n";
    };
    for (const OptionRule& rule : c.options)
        option("--" + rule.name + (rule.meta.empty() ? "" : " " + rule.meta),
               //: What an option accepts, then the value it takes when it is not given.
               rule.fallback.empty()
                   ? rule.accepts
                   : Fill(Tr("RunCalc", "%1 (default %2)"), {rule.accepts, rule.fallback}));
    //: %1 is what the file answers ("the movie length"), %2 the command that reads files, as it
    //: is typed.
    option("--from " + FileMeta(),
           Fill(Tr("RunCalc",
                   "%1, read from a media file as %2 reads it; an option given as well wins"),
                {c.fromAnswers, ProbeName}));
    option("--value", Tr("RunCalc",
                         "print only the result, as the window rounds it, with a point and no "
                         "grouping"));
    option("--json", Tr("RunCalc",
                        "print the inputs, the results unrounded and as shown, and the working, "
                        "with a point and no grouping"));
    //: %1 is the short form of --help.
    option("--help", Fill(Tr("RunCalc", "print this help (also %1)"), {"-h"}));
    return text + ExitStatuses();
}

// A refusal on standard error: who refuses ("brevolt-calc", "brevolt-calc video"), then why.
std::string RefusalLine(const std::string& who, const std::string& why) {
    //: A refusal on standard error: %1 is the program or the program and its command, %2 why.
    return Fill(Tr("RunCalc", "%1: %2"), {who, why}) + "\n";
}

// The options the files of --from answer, before the command runs: a file that cannot be read is
// refused, and one cut short is read as far as it goes, with a warning.
void ReadFrom(const Command& command, Options& options, const MediaReader& media,
              const Separators& separators, std::ostream& err) {
    for (const std::string& path : options.fromAll) {
        const ProbeResult result = media.Probe(path);
        if (const auto* failure = std::get_if<ProbeFailure>(&result))
            throw BadInput(FailureText(*failure, path, separators));
        const MediaFacts& facts = std::get<MediaFacts>(result);
        if (facts.truncation)
            err << RefusalLine("brevolt-calc " + command.name,
                               TruncationText(*facts.truncation, path, separators));
        command.fromFile(facts, options);
        options.files.push_back(facts);
    }
    options.file = options.files.front();
}

// What scripts read back (--value, --bps, --json) is English in every language, as its numbers
// take a point and no grouping. A refusal is read by a person: it is worded in their language, from
// a second run that refuses the same input.
Outcome RunForScripts(const Command& command, const Options& options) {
    try {
        const EnglishTexts english;
        return command.run(options, ScriptSeparators);
    } catch (const BadInput&) {
        return command.run(options, ScriptSeparators);
    }
}

}  // namespace

int RunCalc(const std::vector<std::string>& args, const Separators& separators, std::ostream& out,
            std::ostream& err, const MediaReader& media) {
    const std::vector<Command> commands = Commands();
    if (args.empty()) {
        err << Usage(commands);
        return Refusal;
    }
    const bool help = args[0] == "help" || args[0] == "--help" || args[0] == "-h";
    if (args[0] == "--version" || (help && args[0] != "help")) {
        if (args.size() > 1) {
            err << RefusalLine("brevolt-calc",
                               Fill(Tr("RunCalc", "%1 takes no argument"), {args[0]}));
            return Refusal;
        }
        out << (help ? Usage(commands) : "brevolt-calc " BREVOLT_VERSION "\n");
        return Shown;
    }
    if (help && args.size() == 1) {
        out << Usage(commands);
        return Shown;
    }
    // "help COMMAND" is the command's --help.
    const std::string& named = help ? args[1] : args[0];
    if (named == ProbeName) {
        if (!help) return RunProbe({args.begin() + 1, args.end()}, media, separators, out, err);
        if (args.size() > 2) {
            err << RefusalLine("brevolt-calc",
                               Fill(Tr("RunCalc", "%1 takes one command"), {"help"}));
            return Refusal;
        }
        out << ProbeHelp();
        return Shown;
    }
    const auto command = std::ranges::find(commands, named, &Command::name);
    if (command == commands.end()) {
        //: %1 is the command given, quoted; %2 to %8 the commands, as they are typed.
        err << RefusalLine(
            "brevolt-calc",
            Fill(
                Tr("RunCalc", "unknown command %1; the commands are %2, %3, %4, %5, %6, %7 and %8"),
                {Quoted(named), "video", "audio", "hdspace", "split", "convert", "fit", "probe"}));
        return Refusal;
    }
    if (help) {
        if (args.size() > 2) {
            err << RefusalLine("brevolt-calc",
                               Fill(Tr("RunCalc", "%1 takes one command"), {"help"}));
            return Refusal;
        }
        out << Help(*command);
        return Shown;
    }
    try {
        Options options({args.begin() + 1, args.end()}, command->options, command->severalFiles);
        if (options.help) {
            out << Help(*command);
            return Shown;
        }
        if (options.from) ReadFrom(*command, options, media, separators, err);
        const bool bps = options.Text("bps").has_value();
        std::vector<std::string> outputs;
        for (auto [given, name] : {std::pair{options.value, "--value"}, std::pair{bps, "--bps"},
                                   std::pair{options.json, "--json"}})
            if (given) outputs.emplace_back(name);
        if (outputs.size() > 1) throw ExcludingEachOther(outputs);
        if (outputs.empty()) {
            const Outcome outcome = command->run(options, separators);
            if (outcome.value.empty() && command->quietWithoutResult) {
                for (const WorkingSheet& sheet : outcome.sheets) err << sheet.reason << "\n";
                return NothingShown;
            }
            if (!outcome.lines.empty()) {
                for (const std::string& line : outcome.lines) out << line << "\n";
                return Shown;
            }
            for (std::size_t i = 0; i < outcome.sheets.size(); ++i)
                out << (i ? "\n" : "") << SheetText(outcome.sheets[i]);
            for (const std::string& line : outcome.beside) out << line << "\n";
            return outcome.value.empty() ? NothingShown : Shown;
        }
        const Outcome outcome = RunForScripts(*command, options);
        const int status = outcome.value.empty() ? NothingShown : Shown;
        if (options.json && !(status == NothingShown && command->quietWithoutResult)) {
            out << OutcomeJson(command->name, outcome);
            return status;
        }
        if (const std::string& printed = bps ? outcome.bps : outcome.value; !printed.empty()) {
            out << printed << "\n";
        } else {
            // Why nothing is printed is for a person, in their language.
            for (const WorkingSheet& sheet : command->run(options, ScriptSeparators).sheets)
                err << sheet.reason << "\n";
        }
        return status;
    } catch (const BadInput& refused) {
        err << RefusalLine("brevolt-calc " + command->name, refused.what());
        return Refusal;
    }
}

}  // namespace brevolt::cli
