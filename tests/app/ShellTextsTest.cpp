// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "CapturedErrors.h"
#include "FakeHost.h"
#include "FakePlatform.h"
#include "TempDir.h"
#include "UsingCatalogue.h"
#include "app/DefaultW.h"
#include "app/DesktopStart.h"
#include "app/MainProg.h"
#include "app/SettingsMessages.h"
#include "ui/WindowRegistry.h"

namespace brevolt {
namespace {

// The main window alone, without a calculator, its buttons' windows missing; what its start said
// on standard error, line by line.
struct Alone {
    // Only MainProg is registered, so the windows its buttons open cannot be found and the start
    // has something to report. hasCalculator is cleared before Show because the factory hands
    // platform to MainProg only then.
    Alone() {
        platform.hasCalculator = false;
        windows.Register<MainProg>(
            [this] { return std::make_unique<MainProg>(windows, settings, platform); });
        // Capturing begins before Show and ends with the constructor, so the text is copied into
        // started and Failure can later capture on its own.
        const test::CapturedErrors errors;
        windows.Show<MainProg>();
        started = errors.Text();
    }
    // Dereferences Find's result directly, so the main window has to be open; the constructor sees
    // to that.
    MainProg& Main() { return *windows.Find<MainProg>(); }
    // The first line said while the main window's handler runs.
    std::string Failure(std::string_view handler, const std::function<void()>& run) {
        // A new capture for each call keeps the start's lines out of the result.
        const test::CapturedErrors errors;
        windows.Dispatch(Main(), handler, run);
        // Without a newline find gives npos, and substr then keeps the whole text; if nothing was
        // said the result is empty.
        return errors.Text().substr(0, errors.Text().find('\n'));
    }

    // Declared before windows, which is built from it: members are initialised in the order of
    // their declaration.
    test::FakeHost host;
    WindowRegistry windows{host};
    Settings settings;
    test::FakePlatform platform;
    std::string started;
};

// Fills the three parts of a report that the cases vary and leaves the rest at its defaults. A
// report that yields no text becomes an empty string, which then fails the comparison with its
// expected sentence. The line numbers choose the wording: {7} is expected as "Zeile 7", {3, 7, 25}
// as "Zeilen 3, 7, 25".
std::string StartSaid(StartReport::Finding finding, std::vector<std::size_t> unreadableLines,
                      SaveResult save = {}) {
    StartReport report;
    report.finding = finding;
    report.unreadableLines = std::move(unreadableLines);
    report.save = save;
    return StartReportText("/home/anna/Brevolt2.ini", report).value_or("");
}

TEST(ShellTexts, TheProgramsMessagesComeFromTheCatalogueWithTheirValuesInPlace) {
    const test::TempDir dir;
    // Has to be in place before run is built, because Alone's constructor already records what the
    // start says.
    const test::UsingCatalogue german(test::UsingCatalogue::File{BREVOLT_FIXTURE_QM});
    Alone run;
    // Each said is worked out while the array is filled, the two failing handlers included; the
    // loop at the end only compares.
    const struct {
        const char* name;
        std::string said;
        std::string expected;
    } cases[] = {
        {"the save's title", std::string(SaveFailedTitle), "Einstellungen nicht gespeichert"},
        {"a start whose save failed, a sentence within a sentence",
         StartSaid(StartReport::Finding::Created, {}, {SaveProblem::ReadOnly, 0}),
         "Die Einstellungen konnten nicht in /home/anna/Brevolt2.ini gespeichert werden: Die "
         "Datei ist schreibgeschützt. Es gelten die Vorgaben."},
        {"one line that does not read", StartSaid(StartReport::Finding::ValuesUnreadable, {7}),
         "Zeile 7 von /home/anna/Brevolt2.ini ist keine Zahl: Dort gelten die Vorgaben, und die "
         "Datei wird vor dem nächsten Speichern als Brevolt2.ini.bak aufbewahrt."},
        {"three lines that do not read",
         StartSaid(StartReport::Finding::ValuesUnreadable, {3, 7, 25}),
         "Zeilen 3, 7, 25 von /home/anna/Brevolt2.ini sind keine Zahlen: Dort gelten die "
         "Vorgaben, und die Datei wird vor dem nächsten Speichern als Brevolt2.ini.bak "
         "aufbewahrt."},
        {"a link on the way to the settings folder",
         RefusalLine("/home/anna/.config/brevolt", {FolderRefusal::Link, "/home/anna/.config", 0},
                     "/home/anna"),
         "brevolt: die Einstellungen bleiben nicht in /home/anna/.config/brevolt: "
         "/home/anna/.config ist ein symbolischer Link; sie bleiben stattdessen in /home/anna"},
        {"the calculator button's tooltip", run.Main().WinCalc.ToolTip,
         "Kein Taschenrechner ist installiert: gesucht wurden gnome-calculator, kcalc, "
         "qalculate-qt, qalculate-gtk, galculator, mate-calc, xcalc und calc."},
        {"a button without its window", run.started.substr(0, run.started.find('\n')),
         "brevolt: MainProg.VideoBC ist gesperrt: sein Fenster BitrateCalc ist nicht angemeldet"},
        {"a handler that throws something unknown", run.Failure("Webs_Click", [] { throw 0; }),
         "brevolt: MainProg.Webs_Click ist fehlgeschlagen: unbekannte Ausnahme"},
        {"a handler that opens a window that is not registered",
         run.Failure("Defaults_Click", [&run] { run.windows.Show<DefaultW>(); }),
         "brevolt: MainProg.Defaults_Click ist fehlgeschlagen: Fenster nicht angemeldet: DefaultW"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.said, c.expected) << c.name;
}

}  // namespace
}  // namespace brevolt
