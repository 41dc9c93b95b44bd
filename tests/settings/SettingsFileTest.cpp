// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <locale>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "OrdinaryUser.h"
#include "SettingsFixture.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"

namespace brevolt {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Drives the settings file through starts, saves and Load Defaults, and compares its bytes, the
// record, the check box and the directory's entries with what is expected. Content of exactly 25
// values is loaded and left as it is; other readable content is replaced by the defaults, and kept
// as a backup unless it was empty. The fixture's Start, Save and LoadDefaults work on settings_
// and saveOnExit_, so a test often sets these to something else first to see what a call changes.
// Further tests cover kills during a save, permission bits, links and directories, and very large
// files.
TEST_F(SettingsFileTest, FirstRunInAnEmptyDirectoryWritesAndAdoptsTheDefaults) {
    Start();

    EXPECT_EQ(ReadBytes("Brevolt2.ini"), DefaultFile);
    // Pins the size as a number of its own, so a change to the expected text itself is noticed
    // too.
    EXPECT_EQ(fs::file_size("Brevolt2.ini"), 102u);
    // Defaults(OwnRecord()) has the default in the persisted fields and the own record's values in
    // the rest, so this also shows that a start leaves the fields outside the file alone.
    EXPECT_EQ(settings_, Defaults(OwnRecord()));
    EXPECT_EQ(saveOnExit_, 1);
    EXPECT_EQ(Entries("."), OnlyTheFile);
}

// Without an argument the result is the plain defaults; with a record, its fields that the file
// does not hold are carried over.
TEST(DefaultSettingsTest, GivesTheDefaultsAndKeepsWhatIsNotPersisted) {
    EXPECT_EQ(DefaultSettings(), Defaults());
    EXPECT_EQ(DefaultSettings(OwnRecord()), Defaults(OwnRecord()));
}

struct FileCase {
    const char* name;
    std::string content;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FileCase. It prints the name in place of the content, which may be long or binary.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class RewrittenFileTest : public SettingsFileTest,
                          public ::testing::WithParamInterface<FileCase> {};

// The expected backup depends on the content: its exact bytes where there were any, and no backup
// at all for the empty file.
TEST_P(RewrittenFileTest, IsReplacedByTheDefaultsAndKeptAsTheBackup) {
    const std::string& content = GetParam().content;
    WriteBytes(SettingsFileName, content);

    Start();

    EXPECT_EQ(ReadBytes(SettingsFileName), DefaultFile);
    EXPECT_EQ(settings_, Defaults(OwnRecord()));
    EXPECT_EQ(saveOnExit_, 1);
    if (content.empty()) {
        EXPECT_EQ(Entries("."), OnlyTheFile) << "an empty file needs no backup";
    } else {
        EXPECT_EQ(ReadBytes(BackupName), content);
        // The file and its backup make two, so no temporary file was left behind.
        EXPECT_EQ(Entries(".").size(), 2u);
    }
}

// The own values, each padded with leading blanks to a line of `length` characters.
std::string OwnLinesOfLength(std::size_t length) {
    std::vector<std::string> values;
    // The length must be at least that of the longest value, because the subtraction is unsigned
    // and would wrap round to a huge count.
    for (const std::string& value : OwnValues)
        values.push_back(std::string(length - value.size(), ' ') + value);
    return Lines(values);
}

// As above, and one line a character longer still.
std::string OwnLinesOfLengthAndOneLonger(std::size_t length) {
    std::string text = OwnLinesOfLength(length);
    // The blank lands on the first line only: with 1024 that line has 1025 characters and the
    // others keep 1024.
    return " " + text;
}

// Gives 26 values, one more than a file may have.
std::vector<std::string> OwnValuesAnd(const std::string& extra) {
    std::vector<std::string> values = OwnValues;
    values.push_back(extra);
    return values;
}

// What counts is the number of values, not of lines: "250,1" on the third line makes 26 values on
// 25 lines, and an empty or blank line at the end counts as a value too. The binary row passes its
// length, since its first byte is zero and would otherwise end the string. The last row has the
// right 25 values and fails by one character of line length.
INSTANTIATE_TEST_SUITE_P(
    NotExactly25Values, RewrittenFileTest,
    ::testing::Values(
        FileCase{"zero bytes", ""}, FileCase{"one line", "5\r\n"},
        FileCase{"24 lines", Lines({OwnValues.begin(), OwnValues.end() - 1})},
        FileCase{"26 lines", Lines(OwnValuesAnd("1"))},
        FileCase{"25 lines and one empty line", Lines(OwnValues) + "\r\n"},
        FileCase{"25 lines and a blank line", Lines(OwnValues) + " \r\n"},
        FileCase{"25 lines, one holding two values", Lines(OwnValuesWith(3, "250,1"))},
        FileCase{"25 lines ended by LF and one CR LF too many", Lines(OwnValues, "\n") + "\r\n"},
        FileCase{"binary bytes", std::string("\x00\xff\x7f\x80\x01", 5)},
        FileCase{"25 lines, one of 1025 characters", OwnLinesOfLengthAndOneLonger(1024)}),
    RowName{});

class LoadedFileTest : public SettingsFileTest, public ::testing::WithParamInterface<FileCase> {};

// The content check shows that a load does not tidy the file: line ends and number forms stay as
// they were found.
TEST_P(LoadedFileTest, IsLoadedAndLeftAsItIs) {
    WriteBytes(SettingsFileName, GetParam().content);

    Start();

    EXPECT_EQ(settings_, OwnRecord());
    EXPECT_EQ(saveOnExit_, 0);
    EXPECT_EQ(ReadBytes(SettingsFileName), GetParam().content);
    EXPECT_EQ(Entries("."), OnlyTheFile);
}

std::string OwnLinesWithoutLastLineEnd() {
    std::string text = Lines(OwnValues);
    // Takes off the two characters CR and LF that Lines puts at the end by default.
    text.resize(text.size() - 2);
    return text;
}

std::string OwnLinesWithTwoOnOneLine() {
    std::vector<std::string> values = OwnValues;
    // The first two values share a line and the second is then erased, which gives 24 lines that
    // still hold 25 values in the same order.
    values[0] += "," + values[1];
    values.erase(values.begin() + 1);
    return Lines(values);
}

// The counterpart of the list above: 1024 characters on a line are still accepted. The last row
// writes the own record in other forms, such as 1.25e1 for 12.5 and 1.2e3 for 1200, so it must
// load into the same record.
INSTANTIATE_TEST_SUITE_P(
    Exactly25Values, LoadedFileTest,
    ::testing::Values(
        FileCase{"25 lines ended by CR LF", Lines(OwnValues)},
        FileCase{"25 lines ended by LF", Lines(OwnValues, "\n")},
        FileCase{"25 lines ended by a lone CR", Lines(OwnValues, "\r")},
        FileCase{"last line without line end", OwnLinesWithoutLastLineEnd()},
        FileCase{"24 lines, one holding two values split by a comma", OwnLinesWithTwoOnOneLine()},
        FileCase{"25 lines of 1024 characters", OwnLinesOfLength(1024)},
        FileCase{"values in other forms",
                 Lines({" 1.25e1 ", "+3", "2.5E2", "2.",  "\t4\t", "5.0",   "98.50", "2",   "0.0",
                        "192",      "7",  "700",   "50",  "1",     "1.2e3", "1",     "256", "600",
                        "680",      "3",  "1400",  "720", "640",   "6",     "2048"})}),
    RowName{});

// The expected value is a double for all the line tests, also where the field is an integer or the
// check box.
struct LineCase {
    const char* name;
    const char* text;
    double expected;
};

// One line of an otherwise valid file; the file must still be loaded as it is.
class LineValueTest : public SettingsFileTest, public ::testing::WithParamInterface<LineCase> {
  protected:
    // Lines are counted from 1, so 7 is the movie length that other tests find at index 6. The two
    // checks tell a loaded file from a replaced one: the bytes are unchanged, and 2048 from the
    // last line has arrived in the record.
    void Load(std::size_t line) {
        content_ = Lines(OwnValuesWith(line, GetParam().text));
        WriteBytes(SettingsFileName, content_);
        Start();
        ASSERT_EQ(ReadBytes(SettingsFileName), content_);
        ASSERT_EQ(settings_.QuickSizeMB, 2048) << "the file was not loaded";
    }

  private:
    std::string content_;
};

class RealLineTest : public LineValueTest {};

TEST_P(RealLineTest, ReadsTheMovieLengthOrItsDefault) {
    // A fatal check inside Load returns from Load alone, so this wrapper is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(Load(7));
    EXPECT_EQ(settings_.MovieLength, GetParam().expected);
}

// The default here is 100. A value that overflows gives the default and is not brought back to the
// largest real, and a number followed by letters is not read in part.
INSTANTIATE_TEST_SUITE_P(
    MovieLength, RealLineTest,
    ::testing::Values(LineCase{"fraction", "98.25", 98.25},
                      LineCase{"negative with no digit before the point", " -.5 ", -0.5},
                      LineCase{"exponent form", "1.5E-07", 1.5e-7}, LineCase{"word", "abc", 100},
                      LineCase{"number and letters", "12abc", 100}, LineCase{"empty", "", 100},
                      LineCase{"overflow", "1e999", 100},
                      LineCase{"negative overflow", "-1e999", 100},
                      LineCase{"not a number", "nan", 100}),
    RowName{});

class Int16LineTest : public LineValueTest {};

TEST_P(Int16LineTest, ReadsTheKeyframeIntervalOrItsDefault) {
    ASSERT_NO_FATAL_FAILURE(Load(24));
    EXPECT_EQ(settings_.KeyframeInterval, GetParam().expected);
}

// The value must be whole but may be written in any real form: "2.0" gives 2 and "3e1" gives 30.
// "2.5" is not rounded and gives the default 10, as do values outside 16 bits such as 32768.
INSTANTIATE_TEST_SUITE_P(
    KeyframeInterval, Int16LineTest,
    ::testing::Values(LineCase{"whole", "15", 15}, LineCase{"negative", "-3", -3},
                      LineCase{"largest", "32767", 32767}, LineCase{"smallest", "-32768", -32768},
                      LineCase{"whole in real form", "2.0", 2},
                      LineCase{"whole in exponent form", "3e1", 30},
                      LineCase{"fraction", "2.5", 10}, LineCase{"above the range", "40000", 10},
                      LineCase{"just above the range", "32768", 10},
                      LineCase{"below the range", "-40000", 10}, LineCase{"word", "abc", 10},
                      LineCase{"empty", "", 10}, LineCase{"overflow", "1e999", 10}),
    RowName{});

class SaveOnExitLineTest : public LineValueTest {};

TEST_P(SaveOnExitLineTest, SetsTheCheckBox) {
    // Starts at 5, which no row expects, so a load that left the check box alone would fail.
    saveOnExit_ = 5;
    ASSERT_NO_FATAL_FAILURE(Load(9));
    EXPECT_EQ(saveOnExit_, GetParam().expected);
}

// The number is rounded half to even first, and anything but 0 then checks the box: 0.5 becomes 0
// and unchecks, while 1.5 becomes 2 and checks. Even 1e10, far beyond 16 bits, checks it; text
// that is no number gives the default 1.
INSTANTIATE_TEST_SUITE_P(SaveOnExit, SaveOnExitLineTest,
                         ::testing::Values(LineCase{"0 unchecks", "0", 0},
                                           LineCase{"1 checks", "1", 1},
                                           LineCase{"0.5 rounds to the even 0", "0.5", 0},
                                           LineCase{"small negative rounds to 0", "-0.4", 0},
                                           LineCase{"1.5 rounds to 2", "1.5", 1},
                                           LineCase{"2.5 rounds to the even 2", "2.5", 1},
                                           LineCase{"2", "2", 1}, LineCase{"negative", "-1", 1},
                                           LineCase{"beyond 16 bits", "1e10", 1},
                                           LineCase{"not a number keeps the default", "abc", 1},
                                           LineCase{"empty keeps the default", "", 1}),
                         RowName{});

// Picks values that strain the text form: exponents in both directions, a fraction without a whole
// part, negative values and the lowest 16-bit integer.
Settings UnusualRecord() {
    Settings settings = Defaults(OwnRecord());
    settings.InterlOverhead = 1e20;
    settings.InterlMode = -3;
    settings.MovieLength = 98.5;
    settings.AudioBitrate = 1.5e-7;
    settings.CDCapacity = 0.5;
    settings.ExtraSpace = -3.25;
    settings.HDOtherAudio = 1234.5678;
    settings.TargetSize = -0.001;
    settings.KeyframeInterval = -32768;
    return settings;
}

TEST_F(SettingsFileTest, WritesValuesThatReadBackUnchanged) {
    const Settings written = UnusualRecord();
    ASSERT_TRUE(Save(written, 0));

    const std::vector<std::string> lines = FileLines(SettingsFileName);
    // Must be fatal, since the lines are indexed below without a bounds check.
    ASSERT_EQ(lines.size(), 25u);
    // Large and small values take the exponent form with a capital E, a sign and two digits, as in
    // 1E+20 and 1.5E-07.
    EXPECT_EQ(lines[0], "1E+20");
    EXPECT_EQ(lines[1], "-3");
    EXPECT_EQ(lines[6], "98.5");
    EXPECT_EQ(lines[8], "0");
    EXPECT_EQ(lines[9], "1.5E-07");
    EXPECT_EQ(lines[11], "0.5");
    EXPECT_EQ(lines[12], "-3.25");
    EXPECT_EQ(lines[16], "1234.5678");
    EXPECT_EQ(lines[18], "-0.001");
    EXPECT_EQ(lines[23], "-32768");

    // Set to the opposite of what was saved, so the 0 found afterwards can only come from the
    // file.
    saveOnExit_ = 1;
    Start();
    EXPECT_EQ(settings_, written);
    EXPECT_EQ(saveOnExit_, 0);
}

TEST_F(SettingsFileTest, EveryValueWrittenReadsBackToWithin15Digits) {
    using Limits = std::numeric_limits<double>;
    struct Extreme {
        const char* name;
        double written;
        double nearest;  // the finite value it stands for
    };
    // The first rows are hard because 15 digits turn the largest real into 1.79769313486232E+308,
    // beyond what a double holds, while 1e999 on this line gives the default 100. Infinities must
    // come back as the largest finite values, and NaN as 0.
    const std::vector<Extreme> extremes = {
        {"largest real", Limits::max(), Limits::max()},
        {"negative largest real", -Limits::max(), -Limits::max()},
        {"smallest normal real", Limits::min(), Limits::min()},
        {"negative smallest normal real", -Limits::min(), -Limits::min()},
        {"smallest real", Limits::denorm_min(), Limits::denorm_min()},
        {"negative smallest real", -Limits::denorm_min(), -Limits::denorm_min()},
        {"largest 15-digit whole number", 999999999999999, 999999999999999},
        {"one third", 1.0 / 3, 1.0 / 3},
        {"infinity", Limits::infinity(), Limits::max()},
        {"negative infinity", -Limits::infinity(), -Limits::max()},
        {"not a number", Limits::quiet_NaN(), 0},
    };
    for (const Extreme& extreme : extremes) {
        SCOPED_TRACE(extreme.name);
        Settings written = Defaults();
        written.MovieLength = extreme.written;
        // The integer fields sit at the ends of their range in each round, so they are checked
        // along with the real.
        written.CDCount = std::numeric_limits<std::int16_t>::max();
        written.KeyframeInterval = std::numeric_limits<std::int16_t>::min();
        ASSERT_TRUE(Save(written, 1));
        const std::string text = ReadBytes(SettingsFileName);

        Start();

        // A refused file would have been replaced by the defaults, so unchanged bytes mean that it
        // was loaded.
        ASSERT_EQ(ReadBytes(SettingsFileName), text) << "the file was not loaded";
        const double read = settings_.MovieLength;
        EXPECT_TRUE(std::isfinite(read));
        EXPECT_LE(std::fabs(read - extreme.nearest), std::fabs(extreme.nearest) * 1e-14) << read;
        EXPECT_EQ(settings_.CDCount, written.CDCount);
        EXPECT_EQ(settings_.KeyframeInterval, written.KeyframeInterval);
        // What was read is written as it was.
        ASSERT_TRUE(Save(settings_, saveOnExit_));
        // Writing must settle after one round: a value that drifted by a digit at each load and
        // save would show here.
        EXPECT_EQ(ReadBytes(SettingsFileName), text);
    }
}

TEST_F(SettingsFileTest, WritesTheCheckBoxAsZeroOrOne) {
    // The file has a 1 where 7 was passed, since the expected text is that of the defaults.
    ASSERT_TRUE(Save(Defaults(), 7));
    EXPECT_EQ(ReadBytes(SettingsFileName), DefaultFile);
}

// Sets a regional locale with a decimal comma for the C and C++ libraries while it lives.
class DecimalCommaLocale {
  public:
    // The name is copied into a string because later setlocale calls may overwrite what the
    // returned pointer refers to.
    DecimalCommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        try {
            // Throws std::runtime_error where the machine lacks the locale. The catch leaves
            // active_ false, and the global locale is then unchanged.
            std::locale::global(std::locale("de_DE.UTF-8"));
            active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        } catch (const std::runtime_error&) {
        }
    }
    // The order matters: setting the classic C++ locale globally also sets the C library's locale
    // to "C", so the saved C locale has to be put back after it.
    ~DecimalCommaLocale() {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, previous_.c_str());
    }
    bool Active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

TEST_F(SettingsFileTest, UsesAPointWhateverTheRegionalSettings) {
    // Lives to the end of the test, so both the save and the start below run with the decimal
    // comma in force.
    const DecimalCommaLocale locale;
    if (!locale.Active()) GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    Settings written = Defaults();
    written.MovieLength = 98.5;
    ASSERT_TRUE(Save(written, 1));
    EXPECT_EQ(FileLines(SettingsFileName).at(6), "98.5");

    Start();
    EXPECT_EQ(settings_.MovieLength, 98.5);
}

TEST_F(SettingsFileTest, LoadDefaultsResetsTheRecordAndTheFile) {
    Start();
    settings_.ExtraSpace = 50;
    settings_.HDVideoMode = 1;
    saveOnExit_ = 0;
    // Puts values other than the defaults on disk first, so that the file has something to be
    // reset from.
    ASSERT_TRUE(Save(settings_, saveOnExit_));

    EXPECT_TRUE(LoadDefaults());

    EXPECT_EQ(settings_.ExtraSpace, 0);
    EXPECT_EQ(settings_.HDVideoMode, 0);
    EXPECT_EQ(settings_, Defaults(OwnRecord()));
    EXPECT_EQ(saveOnExit_, 1);
    EXPECT_EQ(ReadBytes(SettingsFileName), DefaultFile);
}

TEST_F(SettingsFileTest, TheBackupIsOneCopyOfTheLastFileReplacedAtStart) {
    // Two different contents that both fail the count: an empty line too many makes 26 values, and
    // the second text has 24. The backup can thus be told to be of one or the other.
    const std::string first = Lines(OwnValues) + "\r\n";
    const std::string second = Lines({OwnValues.begin(), OwnValues.end() - 1});
    WriteBytes(SettingsFileName, first);
    Start();
    ASSERT_EQ(ReadBytes(BackupName), first);

    // A valid file, saves and Load Defaults keep the backup as it is.
    Start();
    // By now the file holds the defaults, which load without trouble, so the replacement made by
    // this save calls for no new backup.
    settings_.MovieLength = 90;
    ASSERT_TRUE(Save(settings_, saveOnExit_));
    ASSERT_TRUE(LoadDefaults());
    EXPECT_EQ(ReadBytes(BackupName), first);

    WriteBytes(SettingsFileName, second);
    Start();
    // The older backup is overwritten and not numbered or kept beside the new one.
    EXPECT_EQ(ReadBytes(BackupName), second);
    EXPECT_EQ(ReadBytes(SettingsFileName), DefaultFile);
    EXPECT_EQ(Entries(".").size(), 2u);
}

const fs::path TemporaryName = "Brevolt2.ini.tmp";

TEST_F(SettingsFileTest, ALeftoverTemporaryFileGoesAtTheNextStartOrSave) {
    // Both ways of getting rid of the leftover are run as steps of one loop, each from a fresh
    // pair of files.
    const std::vector<std::function<void()>> steps = {
        [this] { Start(); },
        [this] { ASSERT_TRUE(Save(settings_, saveOnExit_)); },
    };
    for (std::size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(step == 0 ? "start" : "save");
        // The settings file is a valid one, so a start makes no backup and the single entry
        // expected below shows that the leftover is gone.
        WriteBytes(SettingsFileName, Lines(OwnValues));
        WriteBytes(TemporaryName, "12\r\n");

        steps[step]();

        EXPECT_EQ(Entries("."), OnlyTheFile);
    }
}

TEST_F(SettingsFileTest, AtTheStartOnlyAFileThatASaveCouldHaveMadeIsRemoved) {
    // None of these is a regular file, so no save can have left it there. The pipe also matters
    // because an ordinary open of one waits for the other end and could hang the start.
    const std::vector<std::pair<const char*, std::function<void()>>> others = {
        {"a link", [] { fs::create_symlink("notes.txt", TemporaryName); }},
        {"a pipe", [] { ASSERT_EQ(::mkfifo(TemporaryName.c_str(), 0600), 0); }},
        {"a directory", [] { fs::create_directory(TemporaryName); }},
    };
    for (const auto& [name, make] : others) {
        SCOPED_TRACE(name);
        WriteBytes(SettingsFileName, Lines(OwnValues));
        make();

        EXPECT_EQ(Start().finding, StartReport::Finding::Loaded);

        // symlink_status looks at the link itself. notes.txt does not exist here, so a check that
        // followed the link would report it as not found.
        EXPECT_TRUE(fs::symlink_status(TemporaryName).type() != fs::file_type::not_found);
        fs::remove(TemporaryName);
    }
}

// Opening the temporary name through the link would overwrite notes.txt. The save must still
// succeed, with the link gone and the other file's text unchanged.
TEST_F(SettingsFileTest, ALinkNamedLikeTheTemporaryFileIsNeverFollowed) {
    fs::create_directory("elsewhere");
    WriteBytes("elsewhere/notes.txt", "notes\r\n");
    fs::create_symlink("elsewhere/notes.txt", TemporaryName);

    ASSERT_TRUE(Save(OwnRecord(), 0));

    EXPECT_EQ(ReadBytes("elsewhere/notes.txt"), "notes\r\n");
    EXPECT_FALSE(fs::is_symlink(TemporaryName));
    EXPECT_EQ(FileLines(SettingsFileName).at(6), "98.5");
}

TEST_F(SettingsFileTest, SavesKilledAtAnyMomentLeaveAWholeFileAndAtMostOneTemporaryFile) {
    const std::vector<Settings> records = {OwnRecord(), Defaults()};
    std::vector<std::string> texts;
    // The complete text of each record is noted beforehand, as the only two contents that a killed
    // save may leave behind.
    for (const Settings& record : records) {
        ASSERT_TRUE(Save(record, 0));
        texts.push_back(ReadBytes(SettingsFileName));
    }
    // The fixed seed repeats the same series of delays in each run, though where a kill lands
    // still depends on timing.
    std::mt19937 random(20240602);
    for (int kill = 0; kill < 300; ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child saves until it is killed and so never returns into the test runner. The
            // record alternates from one round to the next, so a saver usually meets a file with
            // the other text.
            for (;;) Save(records[kill % 2], 0);
        }
        // Waits 0 to 2999 microseconds, so that kills fall at different points of the fork and the
        // saves.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);

        std::vector<std::string> entries = Entries(".");
        // A directory is listed in no particular order. Sorted, Brevolt2.ini comes first because
        // it is the beginning of the temporary file's name.
        std::sort(entries.begin(), entries.end());
        if (entries.size() == 2) {
            EXPECT_EQ(entries[1], TemporaryName.string());
        }
        // A leftover from an earlier kill is not removed by this loop, so the limit of two also
        // shows that leftovers do not pile up.
        ASSERT_LE(entries.size(), 2u) << "after kill " << kill;
        ASSERT_EQ(entries[0], "Brevolt2.ini");
        const std::string text = ReadBytes(SettingsFileName);
        ASSERT_TRUE(text == texts[0] || text == texts[1]) << "after kill " << kill;
    }
}

// A private file stays private, also behind a link; and the program can read what it wrote.
TEST_F(SettingsFileTest, ReplacingTheFileKeepsItsPermissionBitsAndItsOwnersReadAndWrite) {
    using fs::perms;
    // Each row gives the bits before and after the save. They stay the same except for the file
    // that its owner may only write, which gains the owner's read bit.
    const struct {
        const char* name;
        bool linked;
        perms bits;
        perms expected;
    } cases[] = {
        {"a file readable by its group", false,
         perms::owner_read | perms::owner_write | perms::group_read,
         perms::owner_read | perms::owner_write | perms::group_read},
        {"a private file", false, perms::owner_read | perms::owner_write,
         perms::owner_read | perms::owner_write},
        {"a file its owner may only write", false, perms::owner_write,
         perms::owner_read | perms::owner_write},
        {"a link to a private file", true, perms::owner_read | perms::owner_write,
         perms::owner_read | perms::owner_write},
        {"a link to a file readable by its group", true,
         perms::owner_read | perms::owner_write | perms::group_read,
         perms::owner_read | perms::owner_write | perms::group_read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts afresh, since the row before has left a regular file where the next may
        // need to put a link.
        fs::remove_all("elsewhere");
        fs::remove(SettingsFileName);
        fs::create_directory("elsewhere");
        // For a linked row the bits are set on the target elsewhere, and the new file must take
        // them over from there.
        const fs::path written = c.linked ? fs::path("elsewhere/notes.txt") : SettingsFileName;
        WriteBytes(written, DefaultFile);
        fs::permissions(written, c.bits);
        if (c.linked) fs::create_symlink(written, SettingsFileName);

        ASSERT_TRUE(Save(OwnRecord(), 0));

        EXPECT_FALSE(fs::is_symlink(SettingsFileName));
        EXPECT_TRUE(fs::status(SettingsFileName).permissions() == c.expected)
            << std::oct << static_cast<int>(fs::status(SettingsFileName).permissions());
        fs::permissions(SettingsFileName, perms::owner_read, fs::perm_options::add);
        // A save writes the first value as 12.5, unlike the text in OwnValues; the other own
        // values already have the form that a save gives them.
        EXPECT_EQ(ReadBytes(SettingsFileName), Lines(OwnValuesWith(1, "12.5")));
    }
}

TEST_F(SettingsFileTest, RootReplacingAnotherUsersFileLeavesItTheirs) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can write a file for another user";
    const uid_t user = 65534;
    const gid_t group = 65534;
    WriteBytes(SettingsFileName, DefaultFile);
    // The save puts a new file in the old one's place, and a file made by root would belong to
    // root unless the owner and group are carried over.
    ASSERT_EQ(::chown(SettingsFileName.c_str(), user, group), 0);

    ASSERT_TRUE(Save(OwnRecord(), 0));

    struct stat status {};
    ASSERT_EQ(::stat(SettingsFileName.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, user);
    EXPECT_EQ(status.st_gid, group);
    EXPECT_EQ(FileLines(SettingsFileName).at(6), "98.5");
}

// A symbolic link named like the settings file, to a file elsewhere that may be anyone's.
class SymbolicLinkTest : public SettingsFileTest {
  protected:
    void LinkTo(const std::string& content) {
        fs::create_directory("elsewhere");
        WriteBytes(Target, content);
        // The target is a relative path, resolved from the directory that holds the link, which is
        // the current one.
        fs::create_symlink(Target, SettingsFileName);
    }
    void ExpectTheTargetUntouched(const std::string& content) {
        EXPECT_EQ(ReadBytes(Target), content);
        // Also rules out a backup or temporary file made beside the target.
        EXPECT_EQ(Entries("elsewhere"), std::vector<std::string>{"notes.txt"});
    }

    const fs::path Target = "elsewhere/notes.txt";
};

TEST_F(SymbolicLinkTest, IsReadThroughAndGivesWayToARegularFileOnSaving) {
    const std::string content = Lines(OwnValues);
    LinkTo(content);

    Start();
    EXPECT_EQ(settings_, OwnRecord());
    // A start that loads the file writes nothing, so the link is still there; it is the save below
    // that replaces it.
    EXPECT_TRUE(fs::is_symlink(SettingsFileName));

    settings_.MovieLength = 90;
    ASSERT_TRUE(Save(settings_, saveOnExit_));
    EXPECT_FALSE(fs::is_symlink(SettingsFileName));
    EXPECT_EQ(FileLines(SettingsFileName).at(6), "90");
    ExpectTheTargetUntouched(content);
}

TEST_F(SymbolicLinkTest, ToAFileOfAnotherLengthLeavesThatFileAsItIs) {
    // Ten lines, so the start has to replace the file by the defaults.
    const std::string notes = Lines({"Notes", "", "one", "two", "3", "4", "5", "6", "7", "8"});
    LinkTo(notes);

    Start();

    EXPECT_EQ(settings_, Defaults(OwnRecord()));
    EXPECT_FALSE(fs::is_symlink(SettingsFileName));
    EXPECT_EQ(ReadBytes(SettingsFileName), DefaultFile);
    // The link itself becomes the backup and still points to the same target, so the target is
    // neither moved nor rewritten.
    EXPECT_EQ(fs::read_symlink(BackupName), Target);
    ExpectTheTargetUntouched(notes);
}

TEST_F(SettingsFileTest, ADirectoryOfTheSameNameStopsNothing) {
    fs::create_directory(SettingsFileName);

    EXPECT_NO_THROW(Start());
    EXPECT_EQ(settings_, Defaults(OwnRecord()));
    EXPECT_EQ(saveOnExit_, 1);

    settings_.MovieLength = 98.5;
    SaveResult written;
    // The save reports the problem in its result and must not throw; the record keeps the value it
    // could not store.
    EXPECT_NO_THROW(written = Save(settings_, saveOnExit_));
    EXPECT_EQ(written.problem, SaveProblem::NotARegularFile);
    EXPECT_EQ(settings_.MovieLength, 98.5);
    EXPECT_TRUE(fs::is_directory(SettingsFileName));
    // The one entry is the directory itself, so neither a backup nor a temporary file was made.
    EXPECT_EQ(Entries("."), OnlyTheFile);
}

TEST_F(SettingsFileTest, AReadOnlyDirectoryStopsNothingAndTheNextSaveTriesAgain) {
    AsOrdinaryUser([this] {
        const fs::path directory = "locked";
        const fs::path file = directory / SettingsFileName;
        fs::create_directory(directory);
        // The owner may list and enter the directory but not create anything in it, so the
        // defaults of the first run cannot be written.
        fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);

        EXPECT_NO_THROW(Start(file));
        EXPECT_EQ(settings_, Defaults(OwnRecord()));
        EXPECT_EQ(saveOnExit_, 1);
        settings_.MovieLength = 98.5;
        EXPECT_FALSE(Save(settings_, saveOnExit_));
        EXPECT_TRUE(Entries(directory).empty());

        fs::permissions(directory, fs::perms::owner_all);
        // The same fixture saves again once the directory is writable, so an earlier failure must
        // not keep later saves from being tried.
        EXPECT_TRUE(Save(settings_, saveOnExit_));
        EXPECT_EQ(FileLines(file).at(6), "98.5");
    });
}

// Decided from the file's own bits, so this holds for root as well.
TEST_F(SettingsFileTest, AReadOnlyFileIsNeverReplaced) {
    using fs::perms;
    // The third set lets the group and others write but not the owner, and still counts as
    // read-only: the owner's write bit decides.
    const std::vector<perms> readOnlyBits = {
        perms::owner_read,
        perms::owner_read | perms::group_read | perms::others_read,
        perms::owner_read | perms::group_read | perms::group_write | perms::others_write,
    };
    const std::string shortFile = Lines({OwnValues.begin(), OwnValues.end() - 1});
    for (const perms bits : readOnlyBits) {
        for (const std::string& content : {shortFile, Lines(OwnValues)}) {
            SCOPED_TRACE(content == shortFile ? "24 lines" : "25 lines");
            WriteBytes(SettingsFileName, content);
            fs::permissions(SettingsFileName, bits);

            Start();
            // Being read-only does not hinder reading: the 25 lines are loaded, while the 24 lines
            // give the defaults in memory alone.
            EXPECT_EQ(settings_, content == shortFile ? Defaults(OwnRecord()) : OwnRecord());
            EXPECT_FALSE(Save(OwnRecord(), 1));
            EXPECT_FALSE(LoadDefaults());

            EXPECT_EQ(ReadBytes(SettingsFileName), content);
            EXPECT_EQ(Entries("."), OnlyTheFile);
            // Needed before the next round, because an ordinary user could not open the read-only
            // file to write new content. Removing it depends on the directory's permissions, not
            // on the file's.
            fs::remove(SettingsFileName);
        }
    }
}

// Cannot read is not bad content: the file is left as it is, and said to be unreadable.
TEST_F(SettingsFileTest, AnUnreadableFileGivesTheDefaultsAndIsLeftAsItIs) {
    AsOrdinaryUser([this] {
        WriteBytes(SettingsFileName, Lines(OwnValues));
        // The owner may write but not read, which makes the open for reading fail with EACCES.
        fs::permissions(SettingsFileName, fs::perms::owner_write);

        StartReport report;
        EXPECT_NO_THROW(report = Start());
        EXPECT_EQ(report.finding, StartReport::Finding::Unreadable);
        EXPECT_EQ(report.readError, EACCES);
        EXPECT_EQ(settings_, Defaults(OwnRecord()));
        EXPECT_EQ(saveOnExit_, 1);
        // No backup and no replacement by the defaults, although the record itself now holds them.
        EXPECT_EQ(Entries("."), OnlyTheFile);
        EXPECT_TRUE(fs::status(SettingsFileName).permissions() == fs::perms::owner_write);
    });
}

TEST_F(SettingsFileTest, AHugeFileOfLinesIsReplacedByTheDefaults) {
    std::string block;
    // Each line is a good value of three bytes, so the number of lines is all that is wrong. A
    // block has 3000 bytes, and 16667 of them pass the limit below at 50001000 bytes.
    for (int i = 0; i < 1000; ++i) block += "1\r\n";
    std::string huge;
    huge.reserve(50'000'000);
    while (huge.size() < 50'000'000) huge += block;
    WriteBytes(SettingsFileName, huge);

    Start();

    EXPECT_EQ(settings_, Defaults(OwnRecord()));
    EXPECT_EQ(ReadBytes(SettingsFileName), DefaultFile);
}

TEST_F(SettingsFileTest, AHugeBinaryFileIsReplacedByTheDefaults) {
    // The fixed seed gives the same bytes in each run. One block of 1 MiB repeated 16 times makes
    // 16777216 bytes, with line ends falling wherever chance puts them.
    std::mt19937 random(20240601);
    std::string block(1 << 20, '\0');
    for (char& c : block) c = static_cast<char>(random() & 0xff);
    std::string huge;
    for (int i = 0; i < 16; ++i) huge += block;
    WriteBytes(SettingsFileName, huge);

    Start();

    EXPECT_EQ(settings_, Defaults(OwnRecord()));
    EXPECT_EQ(ReadBytes(SettingsFileName), DefaultFile);
}

}  // namespace
}  // namespace brevolt
