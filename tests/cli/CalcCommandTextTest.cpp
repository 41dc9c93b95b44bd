// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Locales.h"
#include "Printed.h"
#include "UsingCatalogue.h"
#include "cli/RunCalc.h"

namespace brevolt {
namespace {

using test::Calc;
using test::Printed;

// 150000 frames split after all 1300 MB of the AVI: the second segment would hold no frame.
const std::vector<std::string> EmptySplit = {"split", "--frames", "150000", "--avi-size",
                                             "1300",  "--first",  "1300"};

std::vector<std::string> With(std::vector<std::string> args, const std::string& option) {
    args.push_back(option);
    return args;
}

TEST(CalcCommandText, PrintsTheHelpAndTheMessagesInTheUsersLanguageWithTheirArgumentsInPlace) {
    const test::UsingCatalogue german(test::UsingCatalogue::File{BREVOLT_FIXTURE_QM});
    const std::string largest = "1.7976931348623157E+308";
    const std::string refusal =
        "brevolt-calc video: --length nimmt die Filmlänge in Minuten, über 0, bis " + largest +
        ", nicht 'abc'";
    struct Row {
        std::vector<std::string> args;
        int status;
        bool onError;      // the line is on standard error, else on standard output
        std::string line;  // a whole line of it
    };
    const std::vector<Row> rows = {
        {{"video", "--help"}, cli::Shown, false, "Aufruf: brevolt-calc video [OPTIONEN]"},
        // "LÄNGE" is six bytes and five characters: the column stays where the others are.
        {{"video", "--help"},
         cli::Shown,
         false,
         "  --length LÄNGE" + std::string(12, ' ') + "die Filmlänge in Minuten, über 0, bis " +
             largest + " (Vorgabe 100)"},
        {{"video"}, cli::Shown, false, "Geschätzte Qualität: Medium-Poor"},
        {{"video", "--length", "abc"}, cli::Refusal, true, refusal},
        // Refused as the computation reads it, where the output for scripts stays English.
        {{"video", "--length", "abc", "--json"}, cli::Refusal, true, refusal},
        {{"video", "--length"}, cli::Refusal, true, "brevolt-calc video: --length braucht LÄNGE"},
        {{"teleport"},
         cli::Refusal,
         true,
         "brevolt-calc: unbekannter Befehl 'teleport'; die Befehle sind video, audio, hdspace, "
         "split, convert, fit und probe"},
        {With(EmptySplit, "--value"), cli::NothingShown, true,
         "Segment 2 enthielte kein Bild: Es finge bei Bild 150000 an und endete dort, und seine "
         "Kopie löschte das ganze AVI."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        const Printed run = Calc(r.args);
        EXPECT_EQ(run.status, r.status);
        const std::string printed = "\n" + (r.onError ? run.err : run.out);
        EXPECT_NE(printed.find("\n" + r.line + "\n"), std::string::npos) << printed;
    }
}

TEST(CalcCommandText, PrintsTheSameForScriptsWithAndWithoutTheCatalogue) {
    const std::vector<std::vector<std::string>> commands = {
        {"video"},  {"video", "--extra", "600"}, {"audio"}, {"hdspace"}, EmptySplit, {"split"},
        {"convert"}};
    std::vector<std::vector<std::string>> runs;
    for (const auto& args : commands)
        for (const char* output : {"--json", "--value"}) runs.push_back(With(args, output));
    std::vector<Printed> english;
    for (const auto& args : runs) english.push_back(Calc(args));

    const test::UsingCatalogue german(test::UsingCatalogue::File{BREVOLT_FIXTURE_QM});
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i][0] + " " + runs[i].back());
        const Printed run = Calc(runs[i]);
        EXPECT_EQ(run.status, english[i].status);
        EXPECT_EQ(run.out, english[i].out);
    }
    // The reason the catalogue words in German stays English in the JSON.
    EXPECT_NE(Calc(With(EmptySplit, "--json")).out.find("Segment 2 would hold no frame"),
              std::string::npos);
}

// Without a media reader (brevolt-calc-media missing), every run that reads a file is refused in
// the user's language, and nothing else changes.
TEST(CalcCommandText, RefusesAMediaFileInTheUsersLanguageWhereNoMediaReaderRuns) {
    const test::UsingCatalogue german(test::UsingCatalogue::File{BREVOLT_FIXTURE_QM});
    const std::string why =
        "zum Lesen von Mediendateien braucht es 'brevolt-calc-media', das sich "
        "nicht starten lässt: No such file or directory";
    const std::vector<std::vector<std::string>> runs = {
        {"probe", "film.avi"},
        {"probe", "film.avi", "--json", "--keyframes"},
        {"video", "--from", "film.avi"},
        {"split", "--from", "film.avi", "--json"},
        {"convert", "--from=film.avi", "--value"}};
    for (const auto& args : runs) {
        SCOPED_TRACE(args[0] + " " + args.back());
        const Printed run = Calc(args);
        EXPECT_EQ(run.status, cli::Refusal);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "brevolt-calc " + args[0] + ": " + why + "\n");
    }
    EXPECT_EQ(Calc({"video", "--value"}).status, cli::Shown);
    EXPECT_EQ(Calc({"probe", "--help"}).status, cli::Shown);
}

}  // namespace
}  // namespace brevolt
