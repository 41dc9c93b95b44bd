// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "settings/FitSettings.h"

namespace brevolt {
namespace {

using Finding = FitSettingsReport::Finding;
using test::Entries;
using test::ReadBytes;
using test::WriteBytes;

// A record unlike the defaults in every field.
FitSettings OwnFitRecord() {
    // Any field that the text left out would come back as its default and break the comparison
    // with this record.
    FitSettings own;
    own.target = "custom";
    own.size = 699.5;
    own.unit = "MiB";
    own.parts = 3;
    own.seconds = 5432.25;
    own.container = "webm";
    own.audioRows = 3;
    // All four rows are filled although audioRows is 3, so the text has to carry the row beyond
    // the count as well.
    own.audio = {{{"opus", 96}, {"copy", 0.5}, {"ac3", 448}, {"mp3", 192}}};
    own.subtitleBytes = 123456;
    own.attachmentBytes = 7;
    own.margin = 3.5;
    own.codec = "vp9";
    own.width = 1280;
    own.height = 536;
    own.fps = 23.976;
    return own;
}

TEST(FitSettingsText, ReadsBackIntoTheSameRecord) {
    const FitSettings own = OwnFitRecord();
    FitSettings read;
    const FitSettingsReport report = ReadFitSettings(FitSettingsText(own), read);
    EXPECT_EQ(report.finding, Finding::Loaded);
    EXPECT_EQ(read, own);
    // Were this record equal to the defaults, the comparison above would pass even if nothing had
    // been read.
    ASSERT_NE(own, FitSettings{});
}

// The line is given without its line end. The predicate gets the record after reading and tells
// whether the bad line left it alone.
struct BadLine {
    const char* name;
    const char* line;
    std::function<bool(const FitSettings&)> atDefault;
};

class FitSettingsBadLine : public testing::TestWithParam<BadLine> {};

// The bad line stands between two good ones, which still read; the bad one's key keeps its
// default and the report names its line.
TEST_P(FitSettingsBadLine, KeepsTheDefaultOfThatKeyOnly) {
    const std::string text = "parts=4\r\n" + std::string(GetParam().line) + "\r\nmargin=7\r\n";
    FitSettings read;
    const FitSettingsReport report = ReadFitSettings(text, read);
    EXPECT_EQ(report.finding, Finding::LinesUnreadable);
    // Lines are counted from 1, so the middle one of the three is 2.
    EXPECT_EQ(report.lines, std::vector<std::size_t>{2});
    EXPECT_EQ(read.parts, 4);
    EXPECT_EQ(read.margin, 7);
    EXPECT_TRUE(GetParam().atDefault(read));
}

// The predicates below capture nothing and still reach this record, because it stands at namespace
// scope.
const FitSettings Defaults{};

INSTANTIATE_TEST_SUITE_P(
    Lines, FitSettingsBadLine,
    testing::Values(
        BadLine{"a size that is no number", "size=4,7",
                [](const FitSettings& s) { return s.size == Defaults.size; }},
        BadLine{"a size beyond a real", "size=1e400",
                [](const FitSettings& s) { return s.size == Defaults.size; }},
        BadLine{"a negative length", "seconds=-5",
                [](const FitSettings& s) { return s.seconds == Defaults.seconds; }},
        BadLine{"no parts at all", "parts=0", [](const FitSettings& s) { return s.parts == 4; }},
        BadLine{"half an audio row", "audio-rows=1.5",
                [](const FitSettings& s) { return s.audioRows == Defaults.audioRows; }},
        BadLine{"more audio rows than shown", "audio-rows=5",
                [](const FitSettings& s) { return s.audioRows == Defaults.audioRows; }},
        BadLine{"a margin over the whole", "margin=100.5",
                [](const FitSettings& s) { return s.margin == 7; }},
        BadLine{"a word with a blank inside", "container=m kv",
                [](const FitSettings& s) { return s.container == Defaults.container; }},
        BadLine{"an empty word",
                "codec=", [](const FitSettings& s) { return s.codec == Defaults.codec; }},
        BadLine{"a row past the last", "audio5-kbps=64",
                [](const FitSettings& s) { return s == FitSettings{.parts = 4, .margin = 7}; }},
        BadLine{"a key of someone else's", "colour=red",
                [](const FitSettings& s) { return s == FitSettings{.parts = 4, .margin = 7}; }},
        BadLine{"a line without an equals sign", "fps 25",
                [](const FitSettings& s) { return s.fps == Defaults.fps; }},
        // The last of a key's lines wins; the first would vanish at the next save.
        BadLine{"a key given again below", "margin=9",
                [](const FitSettings& s) { return s == FitSettings{.parts = 4, .margin = 7}; }}),
    test::RowName{});

// What the window stores may lie beyond what the file reads: it is written at the end of the
// key's range, so that the file always reads back whole.
TEST(FitSettingsText, AValueBeyondItsKeysRangeIsWrittenWithinIt) {
    struct Row {
        const char* name;
        std::function<void(FitSettings&)> set;
        std::function<bool(const FitSettings&)> read;
    };
    const std::vector<Row> rows = {
        {"a margin of 215 %", [](FitSettings& s) { s.margin = 215; },
         [](const FitSettings& s) { return s.margin == 100; }},
        {"a negative size", [](FitSettings& s) { s.size = -1; },
         [](const FitSettings& s) { return s.size == 0; }},
        {"an endless length", [](FitSettings& s) { s.seconds = HUGE_VAL; },
         [](const FitSettings& s) { return s.seconds == Defaults.seconds; }},
        {"no parts", [](FitSettings& s) { s.parts = 0; },
         [](const FitSettings& s) { return s.parts == 1; }},
        {"more audio rows than shown", [](FitSettings& s) { s.audioRows = 9; },
         [](const FitSettings& s) { return s.audioRows == FitAudioRows; }},
        {"a word with a blank", [](FitSettings& s) { s.codec = "h 264"; },
         [](const FitSettings& s) { return s.codec == Defaults.codec; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FitSettings stored;
        r.set(stored);
        FitSettings read;
        EXPECT_EQ(ReadFitSettings(FitSettingsText(stored), read).finding, Finding::Loaded);
        EXPECT_TRUE(r.read(read));
    }
}

// One text holds all the tolerated forms: empty lines ended by LF and by CR LF, a comment line,
// blanks around key and value, and a last line with no line end.
TEST(FitSettingsText, TakesBlanksCommentsAndEitherLineEnd) {
    FitSettings read;
    const FitSettingsReport report =
        ReadFitSettings("\n# kept by Brevolt\r\n  width = 720 \t\r\n\r\nfps=29.97", read);
    EXPECT_EQ(report.finding, Finding::Loaded);
    EXPECT_EQ(read.width, 720);
    EXPECT_EQ(read.fps, 29.97);
}

class FitSettingsFileTest : public test::SettingsFileTest {
  protected:
    // Starts unlike the defaults, so a test can tell whether Load really reset the record.
    FitSettings settings_ = OwnFitRecord();
    FitSettingsFile file_;
};

TEST_F(FitSettingsFileTest, AMissingFileGivesTheDefaultsAndWritesNothing) {
    EXPECT_EQ(file_.Load(settings_).finding, Finding::Missing);
    EXPECT_EQ(settings_, FitSettings{});
    // Loading must not create the file; that is left to Save.
    EXPECT_TRUE(Entries(".").empty());
}

TEST_F(FitSettingsFileTest, ASavedRecordLoadsBackAndLeavesNoBackup) {
    const FitSettings own = OwnFitRecord();
    ASSERT_TRUE(file_.Save(own));
    // A second object has no memory of the first one's save, so what it loads comes from the disk.
    FitSettingsFile next;
    EXPECT_EQ(next.Load(settings_).finding, Finding::Loaded);
    EXPECT_EQ(settings_, own);
    ASSERT_TRUE(next.Save(settings_));
    // The second save replaced a file that had loaded without complaint, so no .bak stands beside
    // it.
    EXPECT_EQ(Entries("."), std::vector<std::string>{"Brevolt-fit.ini"});
}

// The finding is what Load must report for this content; the content itself must turn up again in
// the backup, byte for byte.
struct KeptFile {
    const char* name;
    std::string content;
    Finding finding;
};

class FitSettingsKeptFile : public FitSettingsFileTest,
                            public testing::WithParamInterface<KeptFile> {};

// Load reports the trouble and Save then puts the old bytes aside, so the order matters: the same
// object must do both. The last checks show that the file written in its place reads without
// complaint.
TEST_P(FitSettingsKeptFile, IsKeptAsTheBackupBeforeTheFirstSave) {
    WriteBytes(FitSettingsFileName, GetParam().content);
    EXPECT_EQ(file_.Load(settings_).finding, GetParam().finding);
    ASSERT_TRUE(file_.Save(settings_));
    EXPECT_EQ(ReadBytes("Brevolt-fit.ini.bak"), GetParam().content);
    FitSettings again;
    EXPECT_EQ(FitSettingsFile().Load(again).finding, Finding::Loaded);
    EXPECT_EQ(again, settings_);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FitSettingsKeptFile,
    testing::Values(
        KeptFile{"a line that does not read", "parts=3\nmargin=lots\n", Finding::LinesUnreadable},
        KeptFile{"a key given twice", "parts=3\nparts=4\n", Finding::LinesUnreadable},
        KeptFile{"a file far too long", std::string(100 * 1024, '#'), Finding::TooLong}),
    test::RowName{});

// A directory cannot be read or replaced as a file: Load falls back to the defaults, and Save must
// fail and leave the directory standing.
TEST_F(FitSettingsFileTest, ADirectoryOfTheNameGivesTheDefaultsAndIsNotReplaced) {
    std::filesystem::create_directory(FitSettingsFileName);
    EXPECT_EQ(file_.Load(settings_).finding, Finding::NotARegularFile);
    EXPECT_EQ(settings_, FitSettings{});
    EXPECT_FALSE(file_.Save(settings_));
    EXPECT_TRUE(std::filesystem::is_directory(FitSettingsFileName));
}

// A link of the name to no file gives the defaults, and a save puts a file of its own in the
// link's place, never writing through it.
TEST_F(FitSettingsFileTest, ALinkToADeviceGivesTheDefaultsAndASaveReplacesTheLink) {
    std::filesystem::create_symlink("/dev/zero", FitSettingsFileName);
    EXPECT_EQ(file_.Load(settings_).finding, Finding::LinkToNotAFile);
    EXPECT_EQ(settings_, FitSettings{});
    ASSERT_TRUE(file_.Save(settings_));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(FitSettingsFileName)));
    EXPECT_EQ(ReadBytes(FitSettingsFileName), FitSettingsText(settings_));
}

}  // namespace
}  // namespace brevolt
