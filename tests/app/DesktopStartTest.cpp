#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/DesktopStart.h"

namespace brevolt {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(StartedFromDesktop, OnlyTheExactOptionCounts) {
    struct Case {
        std::vector<const char*> arguments;
        bool fromDesktop;
    };
    const Case cases[] = {
        {{}, false},
        {{"--desktop"}, true},
        {{"file.avi", "--desktop"}, true},
        {{"--desktop=1"}, false},
        {{"-desktop"}, false},
        {{"--DESKTOP"}, false},
        {{"--unknown"}, false},
        {{nullptr}, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const char* argument : c.arguments)
            shown += std::string(argument ? argument : "null") + " ";
        EXPECT_EQ(StartedFromDesktop(c.arguments), c.fromDesktop) << shown;
    }
}

TEST(DesktopSettingsFolder, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* name;
        const char* configHome;
        const char* home;
        fs::path folder;
    };
    const Case cases[] = {
        {"configuration home set", "/cfg", "/home/u", "/cfg/brevolt"},
        {"configuration home with a slash at its end", "/cfg/", "/home/u", "/cfg/brevolt"},
        {"configuration home unset", nullptr, "/home/u", "/home/u/.config/brevolt"},
        {"configuration home empty", "", "/home/u", "/home/u/.config/brevolt"},
        {"relative configuration home is ignored", "cfg", "/home/u", "/home/u/.config/brevolt"},
        {"nothing set", nullptr, nullptr, ""},
        {"relative home", nullptr, "home/u", ""},
        {"empty home", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopSettingsFolder(c.configHome, c.home), c.folder) << c.name;
}

mode_t Permissions(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Each test starts in a scratch directory of its own and leaves the process where it found it.
class EnterSettingsFolderTest : public ::testing::Test {
  protected:
    TempDir temp;
    const fs::path start = fs::current_path();

    void ExpectRefused(const fs::path& folder) {
        EXPECT_FALSE(EnterSettingsFolder(folder)) << folder;
        EXPECT_EQ(fs::current_path(), start) << folder;
    }
};

TEST_F(EnterSettingsFolderTest, CreatesAMissingFolderAndItsParentsPrivateToTheUser) {
    const fs::path config = start / "home" / ".config";
    ASSERT_TRUE(EnterSettingsFolder(config / "brevolt"));
    EXPECT_EQ(fs::current_path(), config / "brevolt");
    for (const fs::path& made : {start / "home", config, config / "brevolt"})
        EXPECT_EQ(Permissions(made), 0700u) << made;
}

TEST_F(EnterSettingsFolderTest, EntersAnExistingFolderAsItIs) {
    const fs::path folder = start / "brevolt";
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0750);
    TempDir::Write(folder / "Brevolt2.ini", "kept");
    ASSERT_TRUE(EnterSettingsFolder(folder));
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_EQ(Permissions(folder), 0750u);
    EXPECT_EQ(TempDir::Read("Brevolt2.ini"), "kept");
}

TEST_F(EnterSettingsFolderTest, RefusesALinkEvenToAFolderOfTheUsers) {
    fs::create_directory(start / "elsewhere");
    fs::create_directory_symlink(start / "elsewhere", start / "brevolt");
    ExpectRefused(start / "brevolt");
}

TEST_F(EnterSettingsFolderTest, RefusesADanglingLinkAndCreatesNothingWhereItPoints) {
    fs::create_directory_symlink(start / "target", start / "brevolt");
    ExpectRefused(start / "brevolt");
    EXPECT_FALSE(fs::exists(start / "target"));
}

TEST_F(EnterSettingsFolderTest, RefusesWhatIsNotADirectory) {
    TempDir::Write(start / "brevolt", "a file");
    ExpectRefused(start / "brevolt");
    ExpectRefused(start / "brevolt" / "below");
}

TEST_F(EnterSettingsFolderTest, RefusesAFolderOfAnotherUser) {
    fs::path foreign = "/";
    if (::geteuid() == 0) {
        foreign = start / "foreign";
        fs::create_directory(foreign);
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
    }
    ExpectRefused(foreign);
}

TEST_F(EnterSettingsFolderTest, RefusesARelativeFolder) {
    ExpectRefused("brevolt");
    EXPECT_FALSE(fs::exists(start / "brevolt"));
}

}  // namespace
}  // namespace brevolt
