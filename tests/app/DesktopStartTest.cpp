// SPDX-License-Identifier: GPL-3.0-or-later
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/DesktopStart.h"

namespace brevolt {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A relative name is expected joined to the start folder as it stands, so "../old/a b.mp4" must
// come back with its ".." in place. A lone "-" counts as an option, while "--" ends the options,
// so "-dash.ts" after it is a file. Null and empty arguments are passed over.
TEST(MediaFileArgument, IsTheFirstArgumentThatIsNoOption) {
    struct Case {
        std::vector<const char*> arguments;
        std::optional<fs::path> file;
    };
    const fs::path start = "/home/anna/films";
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--desktop"}, std::nullopt},
        {{"--desktop", "film.mkv"}, start / "film.mkv"},
        {{"film.mkv", "--desktop"}, start / "film.mkv"},
        {{"../old/a b.mp4"}, start / "../old/a b.mp4"},
        {{"/media/disc/b.webm", "c.avi"}, fs::path("/media/disc/b.webm")},
        {{"-", "--desktop"}, std::nullopt},
        {{"--", "-dash.ts"}, start / "-dash.ts"},
        {{nullptr, "", "d.mov"}, start / "d.mov"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const char* a : c.arguments) shown += std::string(a ? a : "(null)") + " ";
        EXPECT_EQ(MediaFileArgument(c.arguments, start), c.file) << shown;
    }
}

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

// An empty expected path means that no folder could be found. A relative value counts as unset, so
// the choice falls from the configuration home to .config below home, and then to nothing: "cfg"
// with "/home/u" gives "/home/u/.config/brevolt", while "home/u" alone gives "".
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

// lstat looks at the path itself, so a link is not followed. The mask keeps the set-id and sticky
// bits beside the nine permission bits, so comparing with 0700 also shows that none of those is
// set.
mode_t Permissions(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Each test starts in a scratch directory of its own and leaves the process where it found it.
class EnterSettingsFolderTest : public ::testing::Test {
  protected:
    TempDir temp;
    // Members are initialised in the order of declaration, so this is read once temp is made and
    // names the scratch directory.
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
    // The relative name is found only if the current directory really is the folder.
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
    // An ordinary user finds a folder of someone else's in "/", which belongs to root. For root
    // that would be its own, so a folder is made and given away instead.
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

// Who starts the program. As root, the ordinary user is played by "nobody" in a child that drops
// root's privileges, so that the rows run as both wherever the tests run as root.
enum class Who { Root, Anyone };
constexpr uid_t Nobody = 65534;

// What is on disk before the start, below the scratch directory, which belongs to the user
// playing the row. Owners are the user's own ("self") or another user's ("other").
struct Place {
    fs::path start;
    uid_t self;
    uid_t other;

    // The mode create_directory gives is cut by the umask, so chmod sets the exact one. A failed
    // ASSERT leaves only this helper, so the test has to ask HasFailure once make returns.
    void Folder(const char* name, mode_t mode, uid_t owner) const {
        fs::create_directory(start / name);
        ASSERT_EQ(::chmod((start / name).c_str(), mode), 0) << name;
        ASSERT_EQ(::lchown((start / name).c_str(), owner, owner), 0) << name;
    }
    // The target is stored as given and is resolved from the link's own folder: "../roots" in
    // home/.config leads to roots beside home. lchown changes the owner of the link, where chown
    // would change that of its target.
    void Link(const char* name, const char* target, uid_t owner) const {
        fs::create_directory_symlink(target, start / name);
        ASSERT_EQ(::lchown((start / name).c_str(), owner, owner), 0) << name;
    }
};

// One start and what must come of it. Empty or zero fields switch a check off: modeAfter 0 leaves
// the mode unread, and an empty neverMade looks for nothing. at is read only for a refusal.
struct Row {
    const char* name;
    Who who;
    bool needsAnotherUser;
    void (*make)(const Place&);
    bool readOnly;       // the folder is seen through a read-only mount, so it cannot be changed
    const char* folder;  // what is entered
    FolderRefusal refusal;
    const char* at;         // the folder on the way that the refusal names
    mode_t modeAfter;       // the folder's mode afterwards
    const char* neverMade;  // what must not exist afterwards
};

const Row Rows[] = {
    {"an own folder writable by its group is made private", Who::Anyone, false,
     [](const Place& p) { p.Folder("brevolt", 0770, p.self); }, false, "brevolt",
     FolderRefusal::None, "", 0700, ""},
    {"an own folder writable by everyone is made private", Who::Anyone, false,
     [](const Place& p) { p.Folder("brevolt", 0757, p.self); }, false, "brevolt",
     FolderRefusal::None, "", 0700, ""},
    {"an own folder writable by others that cannot be made private is refused", Who::Anyone, false,
     [](const Place& p) { p.Folder("brevolt", 0777, p.self); }, true, "brevolt",
     FolderRefusal::OpenToOthers, "brevolt", 0777, ""},
    {"a link to a folder of the user's is refused", Who::Anyone, false,
     [](const Place& p) {
         // The folder has mode 0700 and the right owner, so only the link can be the reason for
         // the refusal. The mode is left unchecked, since Permissions would report that of the
         // link.
         p.Folder("elsewhere", 0700, p.self);
         p.Link("brevolt", "elsewhere", p.self);
     },
     false, "brevolt", FolderRefusal::Link, "brevolt", 0, ""},
    {"a folder of another user is refused", Who::Anyone, true,
     [](const Place& p) { p.Folder("brevolt", 0755, p.other); }, false, "brevolt",
     FolderRefusal::OtherUsersFolder, "brevolt", 0755, ""},
    {"a folder is not made inside a folder of another user", Who::Root, true,
     [](const Place& p) { p.Folder("home", 0777, p.other); }, false, "home/brevolt",
     FolderRefusal::OtherUsersParent, "home", 0, "home/brevolt"},
    {"missing parents are not made inside a folder of another user", Who::Root, true,
     [](const Place& p) { p.Folder("home", 0777, p.other); }, false, "home/.config/brevolt",
     FolderRefusal::OtherUsersParent, "home", 0, "home/.config"},
    {"nothing is made through another user's link into a folder of root's", Who::Root, true,
     [](const Place& p) {
         // Root could write through the link into its own roots folder, but the owner of home
         // decides where that link points. The refusal must name home, and roots/brevolt must not
         // appear.
         p.Folder("roots", 0700, p.self);
         p.Folder("home", 0755, p.other);
         p.Link("home/.config", "../roots", p.other);
     },
     false, "home/.config/brevolt", FolderRefusal::OtherUsersParent, "home", 0, "roots/brevolt"},
};

struct Case {
    const Row* row;
    bool asRoot;
};

// A row for Root gives one case and a row for Anyone two, so eight rows, five of them for Anyone,
// make thirteen cases.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Row& row : Rows) {
        cases.push_back({&row, true});
        if (row.who == Who::Anyone) cases.push_back({&row, false});
    }
    return cases;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.row->name << (c.asRoot ? " as root" : " as a user");
}

// GoogleTest accepts only letters, digits and underscores in such a name, so "the user's" becomes
// "the_user_s". The ending keeps the two cases of one row apart.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name =
        std::string(info.param.row->name) + (info.param.asRoot ? " as root" : " as a user");
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// What the child saw: the refusal, the folder it names, where it ended up and the line it says.
struct Outcome {
    int refusal = -1;
    std::string at, current, line;
    std::string skipped;
};

// A read-only view of the folder, in a mount namespace of the child's own.
bool MountReadOnly(const fs::path& folder) {
    if (::geteuid() != 0) {
        // The ids are read before unshare, because in the new namespace they read as the overflow
        // id until the maps are written.
        const std::string self = std::to_string(::geteuid()), group = std::to_string(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        // The kernel lets an unprivileged process write gid_map only once setgroups is denied.
        // Each temporary stream is closed at the end of its statement, so the writes arrive in
        // this order.
        std::ofstream("/proc/self/setgroups") << "deny";
        // The one id maps to itself, "1000 1000 1" for user 1000, so the folder's owner still
        // compares equal to the user in the child.
        std::ofstream("/proc/self/uid_map") << self << " " << self << " 1";
        std::ofstream("/proc/self/gid_map") << group << " " << group << " 1";
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    // Propagation is made private first, so that the mounts below stay out of the parent's
    // namespace. The folder is then bound onto itself to become a mount of its own, and only the
    // remount makes it read-only, since a first bind ignores MS_RDONLY.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) ==
               0;
}

// Groups go before the user id, as a process that has given up root may no longer change them.
// Setting the real, effective and saved ids together leaves no way back.
bool BecomeNobody() {
    return ::setgroups(0, nullptr) == 0 && ::setresgid(Nobody, Nobody, Nobody) == 0 &&
           ::setresuid(Nobody, Nobody, Nobody) == 0;
}

// Enters the folder in a child, which may drop root's privileges for good and change its own
// mounts, and reports to the parent through a pipe.
Outcome EnterInChild(const fs::path& folder, bool readOnly, bool dropRoot) {
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // The report is either "skip " and a reason, or the refusal's number, the folder it names,
        // the current directory and the message, one to a line. The mount comes before the drop of
        // privileges, since it needs them when root runs the tests.
        std::ostringstream report;
        if (readOnly && !MountReadOnly(folder)) {
            report << "skip no read-only mount of one's own here";
        } else if (dropRoot && !BecomeNobody()) {
            report << "skip root's privileges could not be dropped";
        } else {
            const fs::path start = fs::current_path();
            const FolderEntry entry = EnterSettingsFolder(folder);
            report << static_cast<int>(entry.refusal) << '\n'
                   << entry.at.string() << '\n'
                   << fs::current_path().string() << '\n'
                   << (entry ? "" : RefusalLine(folder, entry, start));
        }
        // _exit leaves at once, without running the test program's cleanup a second time in the
        // child. A report cut short shows in the exit status.
        const std::string text = report.str();
        const bool written =
            ::write(pipe[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string text;
    char buffer[4096];
    // read gives 0 only when no write end is open, so the parent has closed its own before.
    // Reading to the end first also keeps a long report from blocking a child that is being waited
    // for.
    for (ssize_t count; (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    ::close(pipe[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Outcome outcome;
    if (text.starts_with("skip ")) {
        outcome.skipped = text.substr(5);
        return outcome;
    }
    std::istringstream lines(text);
    std::string refusal;
    std::getline(lines, refusal);
    std::getline(lines, outcome.at);
    std::getline(lines, outcome.current);
    // Up to a NUL, which means the whole rest: a line break inside the message is kept, so that
    // the test can notice it.
    std::getline(lines, outcome.line, '\0');
    outcome.refusal = refusal.empty() ? -1 : std::stoi(refusal);
    return outcome;
}

class EnteringAsSomeone : public ::testing::TestWithParam<Case> {
  protected:
    TempDir temp;
    const fs::path start = fs::current_path();
};

TEST_P(EnteringAsSomeone, MakesPrivateOrRefusesAndSaysWhy) {
    const Row& row = *GetParam().row;
    const bool root = ::geteuid() == 0;
    if (GetParam().asRoot && !root) GTEST_SKIP() << "needs root";
    const bool dropRoot = root && !GetParam().asRoot;
    // Root playing root gives self 0 and other 65534; root playing a user swaps them. Without
    // root, self is the user running the tests.
    const Place place{start, dropRoot ? Nobody : ::geteuid(), dropRoot ? 0 : Nobody};
    if (row.needsAnotherUser && !root) GTEST_SKIP() << "making another user's folder needs root";
    // The scratch directory must belong to the user of the row, or that user would be working
    // below someone else's folder.
    ASSERT_EQ(::chown(start.c_str(), place.self, place.self), 0);
    row.make(place);
    // Stops here if an ASSERT inside make failed, since that returned from the helper alone.
    ASSERT_FALSE(HasFailure());
    const fs::path folder = start / row.folder;

    const Outcome outcome = EnterInChild(folder, row.readOnly, dropRoot);
    if (!outcome.skipped.empty()) GTEST_SKIP() << outcome.skipped;

    EXPECT_EQ(outcome.refusal, static_cast<int>(row.refusal)) << outcome.line;
    if (row.refusal == FolderRefusal::None) {
        EXPECT_EQ(outcome.current, folder.string());
        EXPECT_EQ(outcome.line, "");
    } else {
        const fs::path at = start / row.at;
        EXPECT_EQ(outcome.at, at.string());
        EXPECT_EQ(outcome.current, start.string());
        // One line that names the folder, what on its way was refused, and where the settings go.
        EXPECT_EQ(outcome.line.find('\n'), std::string::npos) << outcome.line;
        EXPECT_NE(outcome.line.find(folder.string()), std::string::npos) << outcome.line;
        if (at != folder) {
            EXPECT_NE(outcome.line.find(at.string()), std::string::npos) << outcome.line;
        }
        EXPECT_TRUE(outcome.line.ends_with(" " + start.string() + " instead")) << outcome.line;
    }
    // Read in the parent, which does not see the child's read-only mount; the folder that could
    // not be changed must still be 0777 there.
    if (row.modeAfter != 0) {
        EXPECT_EQ(Permissions(folder), row.modeAfter);
    }
    if (*row.neverMade != '\0') {
        EXPECT_FALSE(fs::exists(start / row.neverMade)) << row.neverMade;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, EnteringAsSomeone, ::testing::ValuesIn(Cases()), CaseName);

TEST_F(EnterSettingsFolderTest, TheDesktopStartSaysWhyItStaysInTheCurrentDirectory) {
    TempDir::Write(start / "brevolt", "a file");
    // setenv may invalidate what getenv returned, so the value is copied; the pointer itself only
    // tells unset from empty when the variable is put back.
    const char* given = std::getenv("XDG_CONFIG_HOME");
    const std::string before = given ? given : "";
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", start.c_str(), 1), 0);
    // The first element is the program's name, as in argv. With XDG_CONFIG_HOME at start the
    // folder is start/brevolt, which is a file, so the menu's start is refused; the shell's has no
    // --desktop and must stay silent.
    const char* const menu[] = {"brevolt", "--desktop"};
    const char* const shell[] = {"brevolt"};
    std::ostringstream fromMenu, fromShell;
    EnterDesktopSettingsFolder(2, menu, fromMenu);
    EnterDesktopSettingsFolder(1, shell, fromShell);
    if (given) {
        ::setenv("XDG_CONFIG_HOME", before.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    const FolderEntry refused{FolderRefusal::NotADirectory, start / "brevolt"};
    EXPECT_EQ(fromMenu.str(), RefusalLine(start / "brevolt", refused, start) + "\n");
    EXPECT_EQ(fromShell.str(), "");
    EXPECT_EQ(fs::current_path(), start);
}

}  // namespace
}  // namespace brevolt
