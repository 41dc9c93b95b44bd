#include "cli/RunCalc.h"

#include <algorithm>
#include <string>

#include "cli/Command.h"
#include "cli/Json.h"
#include "text/Tr.h"

namespace brevolt::cli {
namespace {

// What --value, --bps and --json print is read back by scripts, which write numbers with a point:
// they get the same text in every locale. The working as text is for people, in their separators.
const Separators ScriptSeparators{".", ""};

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {VideoCommand(), AudioCommand(), HDSpaceCommand(),
                                                  SplitCommand(), ConvertCommand()};
    return commands;
}

std::string ExitStatuses() {
    return "\nExit status: " + std::to_string(Shown) + " when a result is shown, " +
           std::to_string(NothingShown) + " when none is (the working says why), " +
           std::to_string(Refusal) + " when the input is refused.\n";
}

std::string Usage() {
    std::string text =
        "Usage: brevolt-calc COMMAND [OPTIONS]\n"
        "The calculations of Brevolt's windows, with their working.\n\nCommands:\n";
    for (const Command& c : Commands())
        text += "  " + c.name + std::string(10 - c.name.size(), ' ') + c.summary + "\n";
    text +=
        "\nbrevolt-calc COMMAND --help (or -h, or brevolt-calc help COMMAND) lists a command's "
        "options; brevolt-calc --version prints the version.\n";
    return text + ExitStatuses();
}

std::string Help(const Command& c) {
    std::string text = "Usage: brevolt-calc " + c.name + " [OPTIONS]\nComputes " + c.summary +
                       ", as the window does, and prints its working.\n\nOptions:\n";
    const auto option = [&](const std::string& left, const std::string& right) {
        text +=
            "  " + left + std::string(left.size() < 26 ? 26 - left.size() : 1, ' ') + right + "\n";
    };
    for (const OptionRule& rule : c.options)
        option("--" + rule.name + (rule.meta.empty() ? "" : " " + rule.meta),
               rule.accepts + (rule.fallback.empty() ? "" : " (default " + rule.fallback + ")"));
    option("--value",
           "print only the result, as the window rounds it, with a point and no grouping");
    option("--json",
           "print the inputs, the results unrounded and as shown, and the working, with a point "
           "and no grouping");
    option("--help", "print this help (also -h)");
    return text + ExitStatuses();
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
            std::ostream& err) {
    if (args.empty()) {
        err << Usage();
        return Refusal;
    }
    const bool help = args[0] == "help" || args[0] == "--help" || args[0] == "-h";
    if (args[0] == "--version" || (help && args[0] != "help")) {
        if (args.size() > 1) {
            err << "brevolt-calc: " << args[0] << " takes no argument\n";
            return Refusal;
        }
        out << (help ? Usage() : "brevolt-calc " BREVOLT_VERSION "\n");
        return Shown;
    }
    if (help && args.size() == 1) {
        out << Usage();
        return Shown;
    }
    // "help COMMAND" is the command's --help.
    const std::string& named = help ? args[1] : args[0];
    const auto command = std::ranges::find(Commands(), named, &Command::name);
    if (command == Commands().end()) {
        err << "brevolt-calc: unknown command " << Quoted(named)
            << "; the commands are video, audio, hdspace, split and convert\n";
        return Refusal;
    }
    if (help) {
        if (args.size() > 2) {
            err << "brevolt-calc: help takes one command\n";
            return Refusal;
        }
        out << Help(*command);
        return Shown;
    }
    try {
        const Options options({args.begin() + 1, args.end()}, command->options);
        if (options.help) {
            out << Help(*command);
            return Shown;
        }
        const bool bps = options.Text("bps").has_value();
        std::vector<std::string> outputs;
        for (auto [given, name] : {std::pair{options.value, "--value"}, std::pair{bps, "--bps"},
                                   std::pair{options.json, "--json"}})
            if (given) outputs.emplace_back(name);
        if (outputs.size() > 1)
            throw BadInput(outputs[0] + (outputs.size() > 2 ? ", " + outputs[1] : "") + " and " +
                           outputs.back() + " exclude each other; give one");
        if (outputs.empty()) {
            const Outcome outcome = command->run(options, separators);
            for (std::size_t i = 0; i < outcome.sheets.size(); ++i)
                out << (i ? "\n" : "") << SheetText(outcome.sheets[i]);
            for (const std::string& line : outcome.beside) out << line << "\n";
            return outcome.value.empty() ? NothingShown : Shown;
        }
        const Outcome outcome = RunForScripts(*command, options);
        const int status = outcome.value.empty() ? NothingShown : Shown;
        if (options.json) {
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
        err << "brevolt-calc " << command->name << ": " << refused.what() << "\n";
        return Refusal;
    }
}

}  // namespace brevolt::cli
