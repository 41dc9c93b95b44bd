// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "CapturedErrors.h"
#include "FakeHost.h"
#include "FakePlatform.h"
#include "TempDir.h"
#include "User.h"
#include "UsingCatalogue.h"
#include "app/AboutWin.h"
#include "app/Addresses.h"
#include "app/DefaultW.h"
#include "app/MainProg.h"
#include "app/SettingsMessages.h"
#include "app/Splash.h"
#include "app/WebUpdate.h"
#include "app/Windows.h"
#include "calc/audio/AudioCalc.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/hdspace/HDCalc.h"
#include "calc/quick/QuickC.h"
#include "calc/video/BitrateCalc.h"
#include "numtext/NumberText.h"
#include "settings/FitSettings.h"
#include "settings/SettingsFile.h"

namespace brevolt {
namespace {

using test::TempDir;

const std::string DefaultFile =
    "0\r\n0\r\n400\r\n1\r\n1\r\n1\r\n100\r\n0\r\n1\r\n128\r\n1\r\n650\r\n0\r\n0\r\n910\r\n0\r\n"
    "224\r\n550\r\n650\r\n0\r\n1300\r\n650\r\n650\r\n10\r\n1024\r\n";

using std::chrono::milliseconds;

// One run of the program, without a toolkit or a real clock.
struct Session {
    // The callback holds this, so a Session must stay where it was built.
    Session() {
        // A round of events ends at once when the user acts on the splash; otherwise at the next
        // event lined up, or when its wait is over. Only the rounds move the clock.
        host.onProcessEvents = [this](milliseconds wait) {
            Splash* splash = windows.Find<Splash>();
            // An action on the splash takes no time, so the clock stays put and the splash must
            // end by the action alone.
            if (onSplash && splash) return onSplash(*splash);
            milliseconds slept = wait;
            if (!eventsAfter.empty()) {
                // An event earlier than the end of the wait cuts the round short: with 500 lined
                // up, a wait of 2000 moves the clock by 500, and the next round has no event left.
                slept = std::min(wait, eventsAfter.front());
                eventsAfter.erase(eventsAfter.begin());
            }
            platform.now += slept;
        };
        RegisterWindows(windows, settings, fitSettings, separators, platform);
    }
    MainProg& Start() {
        windows.Show<MainProg>();
        return *windows.Find<MainProg>();
    }

    // Declared before the registry, which is built on it, and so destroyed after it.
    test::FakeHost host;
    WindowRegistry windows{host};
    Settings settings;
    FitSettings fitSettings;
    Separators separators;
    test::FakePlatform platform;
    test::User user{windows};
    std::function<void(Splash&)> onSplash;
    std::vector<milliseconds> eventsAfter;  // events that come without the user, as a repaint
};

class Shell : public testing::Test {
  protected:
    // Comes before run and goes after it, as the settings file is named relative to the directory
    // this enters.
    TempDir dir;
    Session run;
};

TEST_F(Shell, TheSplashEndsAtOnceOnAKeyOrAClickOnItsPicture) {
    const std::vector<std::function<void(Session&, Splash&)>> dismissals = {
        [](Session& r, Splash& s) {
            r.windows.Dispatch(s, "Form_KeyPress", [&s] { s.Form_KeyPress(); });
        },
        [](Session& r, Splash& s) { r.user.Click(s.SplashImage); },
    };
    for (const auto& dismiss : dismissals) {
        Session dismissed;
        dismissed.onSplash = [&](Splash& splash) { dismiss(dismissed, splash); };
        dismissed.windows.Show<Splash>();
        // One wait of the full two seconds shows that the splash did not go round again after the
        // key or click.
        EXPECT_EQ(dismissed.host.waits, std::vector<milliseconds>{milliseconds(2000)});
        EXPECT_EQ(dismissed.windows.Find<Splash>(), nullptr);
        EXPECT_NE(dismissed.windows.Find<MainProg>(), nullptr);
        EXPECT_EQ(dismissed.settings.SplashSkip, 1);
    }
}

// Each round sleeps for the time that is left, instead of asking again and again.
TEST_F(Shell, TheSplashLeftAloneSleepsOutItsTwoSecondsThenShowsTheMainWindow) {
    // Each wait is what is left of 2000: events after 0 and 1999 give 2000, again 2000, then 1.
    // The waits add up to more than two seconds, but the clock moves by 0, 1999 and 1.
    const struct {
        std::vector<milliseconds> eventsAfter;
        std::vector<milliseconds> waits;
    } cases[] = {
        {{}, {milliseconds(2000)}},
        {{milliseconds(500)}, {milliseconds(2000), milliseconds(1500)}},
        {{milliseconds(0), milliseconds(1999)},
         {milliseconds(2000), milliseconds(2000), milliseconds(1)}},
    };
    for (const auto& c : cases) {
        Session alone;
        alone.eventsAfter = c.eventsAfter;
        const auto start = alone.platform.now;
        alone.windows.Show<Splash>();
        EXPECT_EQ(alone.host.waits, c.waits);
        EXPECT_EQ(alone.platform.now - start, std::chrono::seconds(2));
        EXPECT_EQ(alone.windows.Find<Splash>(), nullptr);
        EXPECT_NE(alone.windows.Find<MainProg>(), nullptr);
        EXPECT_EQ(alone.settings.SplashSkip, 0);
    }
}

// The scratch directory holds no settings file yet, which is what makes this a first run.
TEST_F(Shell, TheFirstRunWritesTheDefaultFileAndChecksSaveOnExit) {
    MainProg& main = run.Start();
    EXPECT_EQ(TempDir::Read(SettingsFileName), DefaultFile);
    EXPECT_EQ(main.SaveOnExit.Value, 1);
    EXPECT_EQ(run.settings.MovieLength, 100);
    EXPECT_EQ(run.settings.CDCapacity, 650);
}

TEST_F(Shell, ClosingTheMainWindowSavesOnlyWhenSaveOnExitIsChecked) {
    for (bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        Session closing;
        MainProg& main = closing.Start();
        // The box starts checked, so one click clears it.
        if (!checked) closing.user.Click(main.SaveOnExit);
        // Leaves a second window open, so that closing the main one has something else to close.
        closing.user.Click(main.Defaults);
        // Replaces the file behind the program's back: only a save brings the default text back.
        TempDir::Write(SettingsFileName, "edited");
        const int beeps = closing.platform.beeps;

        closing.windows.Unload(main);

        EXPECT_EQ(TempDir::Read(SettingsFileName), checked ? DefaultFile : std::string("edited"));
        EXPECT_TRUE(closing.windows.OpenForms().empty());
        EXPECT_TRUE(closing.host.quit);
        EXPECT_EQ(closing.platform.beeps, beeps);
    }
}

TEST_F(Shell, LoadDefaultsAsksOnceAndYesRestoresRecordFileAndCheckBox) {
    MainProg& main = run.Start();
    // Record, check box and file are all moved off their defaults first, so that a restore of each
    // can be seen.
    run.settings.ExtraSpace = 50;
    run.settings.HDVideoMode = 1;
    run.user.Click(main.SaveOnExit);
    run.user.Click(main.SaveSettings);
    run.user.Click(main.Defaults);
    // The question is already open, so this second click only beeps.
    run.user.Click(main.Defaults);
    EXPECT_EQ(run.platform.beeps, 1);

    run.user.Click(run.windows.Find<DefaultW>()->YesButton);
    EXPECT_EQ(run.windows.Find<DefaultW>(), nullptr);
    EXPECT_EQ(run.settings.ExtraSpace, 0);
    EXPECT_EQ(run.settings.HDVideoMode, 0);
    EXPECT_EQ(main.SaveOnExit.Value, 1);
    EXPECT_EQ(TempDir::Read(SettingsFileName), DefaultFile);
}

TEST_F(Shell, NoLeavesEverythingAsItWas) {
    MainProg& main = run.Start();
    run.settings.ExtraSpace = 50;
    run.user.Click(main.Defaults);
    run.user.Click(run.windows.Find<DefaultW>()->NoButton);
    EXPECT_EQ(run.windows.Find<DefaultW>(), nullptr);
    EXPECT_EQ(run.settings.ExtraSpace, 50);
    EXPECT_EQ(TempDir::Read(SettingsFileName), DefaultFile);
}

TEST_F(Shell, SaveSettingsThenARestartRestoresEveryValue) {
    MainProg& main = run.Start();
    run.settings.MovieLength = 98.5;
    run.settings.CDCount = 3;
    run.user.Click(main.SaveSettings);

    // Reads the file that the first session left in the same scratch directory.
    Session restarted;
    restarted.Start();
    EXPECT_EQ(restarted.settings, run.settings);
}

TEST_F(Shell, TheAboutWindowOpensTheAddressesAndOneUpdatePanel) {
    run.user.Click(run.Start().About);
    AboutWin& about = *run.windows.Find<AboutWin>();
    run.user.Click(about.email);
    run.user.Click(about.email);
    run.user.Click(about.website);
    EXPECT_EQ(run.platform.opened,
              (std::vector<std::string>{std::string("mailto:") + EmailAddress,
                                        std::string("mailto:") + EmailAddress, WebsiteAddress}));

    run.user.Click(about.WebUpdateBtn);
    run.user.Click(about.WebUpdateBtn);
    WebUpdate& panel = *run.windows.Find<WebUpdate>();
    // The second click found the panel open and did not load the page again.
    EXPECT_EQ(panel.WebBrowser.Navigations, 1);
    EXPECT_EQ(panel.WebBrowser.Address, UpdatePageAddress);

    run.windows.Unload(about);
    // The same pointer shows that it is the same panel, kept although the window that opened it is
    // gone.
    EXPECT_EQ(run.windows.Find<WebUpdate>(), &panel);
}

TEST_F(Shell, AButtonWhoseWindowIsNotRegisteredIsDisabledAtStartAndSaysSo) {
    // A registry of its own, without RegisterWindows, so that the main window is the only one
    // known.
    test::FakeHost host;
    WindowRegistry windows{host};
    Settings settings;
    test::FakePlatform platform;
    windows.Register<MainProg>(
        [&] { return std::make_unique<MainProg>(windows, settings, platform); });
    // Must be in place before Show, since the messages are written while the window starts.
    test::CapturedErrors errors;
    windows.Show<MainProg>();
    const MainProg& main = *windows.Find<MainProg>();

    EXPECT_EQ(errors.Text(),
              "brevolt: MainProg.VideoBC is disabled: its window BitrateCalc is not registered\n"
              "brevolt: MainProg.HDC is disabled: its window HDCalc is not registered\n"
              "brevolt: MainProg.AudioBC is disabled: its window AudioCalc is not registered\n"
              "brevolt: MainProg.AVISplitC is disabled: its window AVISplit is not registered\n"
              "brevolt: MainProg.FitC is disabled: its window FitCalc is not registered\n"
              "brevolt: MainProg.QuickCon is disabled: its window QuickC is not registered\n"
              "brevolt: MainProg.About is disabled: its window AboutWin is not registered\n"
              "brevolt: MainProg.Defaults is disabled: its window DefaultW is not registered\n");
    for (const Button* opener : {&main.VideoBC, &main.HDC, &main.AudioBC, &main.AVISplitC,
                                 &main.FitC, &main.QuickCon, &main.About, &main.Defaults})
        EXPECT_FALSE(opener->Enabled) << opener->Name;
    // These open no window of the program, so the missing registrations do not touch them. The
    // list's type is spelled out because buttons and a check box share it.
    for (const Control* other : std::initializer_list<const Control*>{
             &main.WinCalc, &main.Webs, &main.SaveSettings, &main.SaveOnExit})
        EXPECT_TRUE(other->Enabled) << other->Name;
}

TEST_F(Shell, EveryWindowButtonOfTheProgramIsEnabledAndOpensItsWindow) {
    test::CapturedErrors errors;
    MainProg& main = run.Start();
    for (Button* opener : {&main.VideoBC, &main.HDC, &main.AudioBC, &main.AVISplitC, &main.QuickCon,
                           &main.About, &main.Defaults}) {
        EXPECT_TRUE(opener->Enabled) << opener->Name;
        run.user.Click(*opener);
    }
    EXPECT_NE(run.windows.Find<BitrateCalc>(), nullptr);
    EXPECT_NE(run.windows.Find<HDCalc>(), nullptr);
    EXPECT_NE(run.windows.Find<AudioCalc>(), nullptr);
    EXPECT_NE(run.windows.Find<AVISplit>(), nullptr);
    EXPECT_NE(run.windows.Find<QuickC>(), nullptr);
    EXPECT_NE(run.windows.Find<AboutWin>(), nullptr);
    EXPECT_NE(run.windows.Find<DefaultW>(), nullptr);
    EXPECT_EQ(errors.Text(), "");
}

TEST_F(Shell, WithoutADesktopCalculatorItsButtonIsDisabledAndNamesWhatWasLookedFor) {
    // Set before the start, when the main window decides about the button.
    run.platform.hasCalculator = false;
    const MainProg& main = run.Start();
    EXPECT_FALSE(main.WinCalc.Enabled);
    EXPECT_EQ(main.WinCalc.ToolTip,
              "No desktop calculator is installed: looked for gnome-calculator, kcalc, "
              "qalculate-qt, qalculate-gtk, galculator, mate-calc, xcalc and calc.");
}

TEST_F(Shell, TheWebsiteAndCalculatorButtonsGoToTheDesktop) {
    MainProg& main = run.Start();
    EXPECT_TRUE(main.WinCalc.Enabled);
    EXPECT_EQ(main.WinCalc.ToolTip, "");
    run.user.Click(main.WinCalc);
    run.user.Click(main.Webs);
    EXPECT_EQ(run.platform.calculators, 1);
    EXPECT_EQ(run.platform.opened, (std::vector<std::string>{WebsiteAddress}));
}

TEST_F(Shell, TheQuickConverterKeepsItsSizeLengthAndSystemInTheFile) {
    MainProg& main = run.Start();
    EXPECT_TRUE(main.QuickCon.Enabled);
    run.user.Click(main.QuickCon);
    QuickC& quick = *run.windows.Find<QuickC>();
    run.user.Click(quick.MB);
    run.user.TypeOver("700");
    run.user.Click(quick.Min);
    run.user.TypeOver("90.5");
    // System[2] is the third choice and is saved by its index, "2".
    run.user.Click(quick.System[2]);

    // Save on exit is checked after a first run, so unloading writes the file.
    run.windows.Unload(main);
    const std::string saved = TempDir::Read(SettingsFileName);
    std::vector<std::string> lines;
    // Cuts at each CRLF and leaves the separators out; text after the last one would be dropped,
    // so the count of 25 relies on the final line end.
    for (std::size_t start = 0, end; (end = saved.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(saved.substr(start, end - start));
    ASSERT_EQ(lines.size(), 25u);
    // 90.5 * 60 * 29.97 is 162737.1, and the length is kept as the whole 162737. Divided back,
    // that is about 90.49994, so the expected text is made from that and not from 90.5.
    EXPECT_EQ(lines[6], NumberText(162737 / 29.97 / 60, Separators{}));
    EXPECT_EQ(lines[7], "2");
    EXPECT_EQ(lines[24], "700");
}

// What stands in the way of every save until it is taken away.
const std::filesystem::path TemporaryName = "Brevolt2.ini.tmp";

// Resolves against the current directory, so it must be called while the scratch directory is
// current.
std::string FullName(const std::filesystem::path& file) {
    return std::filesystem::absolute(file).string();
}

TEST_F(Shell, ASaveSettingsThatCannotHappenSaysWhereAndWhyInAMessageWindow) {
    MainProg& main = run.Start();
    // A directory under the temporary name keeps a file from being written there. It is made after
    // the start, because a first run writes the default file itself.
    std::filesystem::create_directory(TemporaryName);
    run.settings.MovieLength = 98.5;

    run.user.Click(main.SaveSettings);

    ASSERT_EQ(run.platform.messages.size(), 1u);
    const std::string& message = run.platform.messages[0];
    // rfind from position 0 can match only at the beginning, so this tests the title as a prefix.
    EXPECT_EQ(message.rfind(std::string(SaveFailedTitle) + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(FullName(SettingsFileName)), std::string::npos) << message;
    EXPECT_NE(message.find("named Brevolt2.ini.tmp is in the way"), std::string::npos) << message;
    EXPECT_EQ(TempDir::Read(SettingsFileName), DefaultFile);
}

TEST_F(Shell, AnExitSaveThatFailsIsReportedAndOffersToRetryOrQuitWithoutSaving) {
    // answers are given one by one, and asked is how often the question must appear: {true, false}
    // retries into the same obstacle, is asked again and then quits, which makes two.
    const struct {
        const char* name;
        std::vector<bool> answers;
        bool saved;
        std::size_t asked;
    } cases[] = {
        {"quit without saving", {false}, false, 1},
        {"retry once the way is clear", {true}, true, 1},
        {"retry while it is not, then quit", {true, false}, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the scratch directory, so each clears the obstacle and the file that the
        // row before left; the start then writes the default file again.
        std::filesystem::remove_all(TemporaryName);
        std::filesystem::remove(SettingsFileName);
        Session closing;
        MainProg& main = closing.Start();
        closing.settings.MovieLength = 98.5;
        std::filesystem::create_directory(TemporaryName);
        std::size_t asked = 0;
        closing.platform.retryAnswers = c.answers;
        // Runs while the question is open, before the answer is returned, so in the row that saves
        // the way is already clear when the retry comes.
        closing.platform.onAsk = [&] {
            if (++asked == 1 && c.saved) std::filesystem::remove(TemporaryName);
        };
        test::CapturedErrors errors;

        closing.windows.Unload(main);

        EXPECT_EQ(asked, c.asked);
        // The length of 98.5 makes a saved file differ from the default one.
        EXPECT_EQ(TempDir::Read(SettingsFileName) != DefaultFile, c.saved);
        EXPECT_NE(errors.Text().find("brevolt: The settings could not be saved in " +
                                     FullName(SettingsFileName)),
                  std::string::npos)
            << errors.Text();
        EXPECT_TRUE(closing.windows.OpenForms().empty());
        EXPECT_TRUE(closing.host.quit);
    }
}

TEST_F(Shell, TheStartSaysOnStandardErrorWhatItKeptAndWhy) {
    // "Line 7 … does" is English's singular of a text that counts the lines.
    const test::UsingCatalogue english("en");
    // The first row puts "1" and a NUL in place of "100"; the length 2 is given because a plain
    // literal would end at the NUL. The second cuts the six characters of the last line and leaves
    // 24 lines.
    const struct {
        const char* name;
        std::string content;
        std::string said;
    } cases[] = {
        {"a value that does not read",
         std::string(DefaultFile).replace(DefaultFile.find("100"), 3, std::string("1\0", 2)),
         "Line 7 of " + FullName(SettingsFileName) +
             " does not read as a number: the defaults are used there, and it is kept as "
             "Brevolt2.ini.bak before it is next saved.\n"},
        {"24 lines whose backup name is a directory", DefaultFile.substr(0, DefaultFile.size() - 6),
         FullName(SettingsFileName) +
             " does not hold 25 settings and could not be kept as Brevolt2.ini.bak (Is a "
             "directory): the defaults are in use, and the file is replaced only once it has "
             "been kept.\n"},
        {"a valid file", DefaultFile, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("Brevolt2.ini.bak");
        TempDir::Write(SettingsFileName, c.content);
        // Both damaged contents are shorter than the default, by one character and by six, so both
        // meet a directory at the backup name. The first row's text only announces a copy before
        // the next save, so the directory does not show in it.
        if (c.content.size() < DefaultFile.size())
            std::filesystem::create_directory("Brevolt2.ini.bak");
        test::CapturedErrors errors;

        Session started;
        started.Start();

        EXPECT_EQ(errors.Text(), c.said.empty() ? "" : "brevolt: " + c.said);
        // Starting reports but does not rewrite: the file keeps its bytes, damaged or not.
        EXPECT_EQ(TempDir::Read(SettingsFileName), c.content);
    }
}

// What the start says of Brevolt-fit.ini, in English's singular and plural, and of a link that
// leads to no file, which a save replaces.
TEST_F(Shell, TheStartSaysWhatTheFitToSizeFileHeldAndWhatASaveWillDo) {
    const test::UsingCatalogue english("en");
    const std::string fit = FullName(FitSettingsFileName);
    const struct {
        const char* name;
        std::function<void()> make;
        std::string said;
    } cases[] = {
        {"a key given twice, whose first line a save would drop",
         [] { TempDir::Write(FitSettingsFileName, "margin=3\nparts=2\nmargin=4\n"); },
         "Line 1 of " + fit +
             " does not read: the Fit to Size window takes its defaults there, and the file is "
             "kept as Brevolt-fit.ini.bak before it is next saved.\n"},
        {"two lines that do not read",
         [] { TempDir::Write(FitSettingsFileName, "parts=2\nmargin=lots\nfps=x\n"); },
         "Lines 2, 3 of " + fit +
             " do not read: the Fit to Size window takes its defaults there, and the file is "
             "kept as Brevolt-fit.ini.bak before it is next saved.\n"},
        {"a link to a device",
         [] { std::filesystem::create_symlink("/dev/zero", FitSettingsFileName); },
         fit + " is a link to something other than a file: the Fit to Size window starts from "
               "its defaults, and saving replaces the link with a file.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(FitSettingsFileName);
        TempDir::Write(SettingsFileName, DefaultFile);
        c.make();
        test::CapturedErrors errors;

        Session started;
        started.Start();

        EXPECT_EQ(errors.Text(), "brevolt: " + c.said);
    }
}

}  // namespace
}  // namespace brevolt
