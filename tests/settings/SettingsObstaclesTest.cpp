// SPDX-License-Identifier: GPL-3.0-or-later
// What stands in the way of keeping or saving the settings file: the user's own file is never
// replaced unless it has been kept, and a save that cannot happen says why and changes nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "OrdinaryUser.h"
#include "SettingsFixture.h"

namespace brevolt {
namespace {

using namespace test;
namespace fs = std::filesystem;
using Finding = StartReport::Finding;

// Each case's settings file lives in a directory of its own, on which a small disk can be mounted.
const fs::path Disk = "disk";
// These paths are relative, so they resolve inside the fresh working directory that SetUp enters
// for each test.
const fs::path File = Disk / SettingsFileName;
const fs::path Backup = Disk / BackupName;
// Must stay the name the save gives its temporary file, or the directory set up in its place would
// obstruct nothing.
const fs::path Temporary = Disk / "Brevolt2.ini.tmp";

// DiskFull is the one obstacle that needs preparation as root, the mounting of the small disk;
// Obstruction sets up the others alone.
enum class Obstacle {
    None,
    BackupIsADirectory,
    DiskFull,
    LockHeld,
    TemporaryIsADirectory,
    DirectoryNotWritable,
};

// Gives the directory a disk of its own that a few pages fill. Root only, in a child of its own:
// the mount is seen by nobody else and goes with the child.
void MountSmallDisk() {
    fs::create_directory(Disk);
    // Gives this process its own copy of the mount table. It has to come before the mounts below,
    // which would otherwise change the table of the whole system.
    ASSERT_EQ(::unshare(CLONE_NEWNS), 0) << std::strerror(errno);
    // A new namespace can still pass mounts back to the one it was copied from. Making the whole
    // tree private stops that.
    ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
    // 64 KiB is sixteen pages of 4 KiB. Mode 0777 lets the ordinary user create files on a disk
    // that root mounted.
    ASSERT_EQ(::mount("tmpfs", Disk.c_str(), "tmpfs", 0, "size=64k,mode=0777"), 0)
        << std::strerror(errno);
}

// Sets the obstacle up in the directory, and takes it away again.
class Obstruction {
  public:
    // Construct this after the settings file has been written: a full disk or a directory without
    // write permission would keep the test from creating it.
    explicit Obstruction(Obstacle obstacle) : obstacle_(obstacle) {
        switch (obstacle_) {
            case Obstacle::None:
                break;
            case Obstacle::BackupIsADirectory:
                fs::create_directory(Backup);
                break;
            case Obstacle::DiskFull:
                FillTheDisk();
                break;
            case Obstacle::LockHeld:
                // Another open of the directory is another copy of the program to its lock.
                lock_ = ::open(Disk.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                // flock ties the lock to the open file description, so this one conflicts with a
                // lock taken through another open even within the same process.
                EXPECT_EQ(::flock(lock_, LOCK_EX), 0);
                break;
            case Obstacle::TemporaryIsADirectory:
                fs::create_directory(Temporary);
                break;
            case Obstacle::DirectoryNotWritable:
                // Read and search permission remain, so the files inside can still be opened, but
                // no entry can be created, renamed or removed.
                fs::permissions(Disk, fs::perms::owner_read | fs::perms::owner_exec);
                break;
        }
    }
    // Also clears the obstacle when a failed assertion leaves the test early.
    ~Obstruction() { Remove(); }
    Obstruction(const Obstruction&) = delete;
    Obstruction& operator=(const Obstruction&) = delete;

    void Remove() {
        // Swapping in None first makes a second call do nothing. Tests call Remove themselves and
        // the destructor calls it again, and the lock's descriptor must not be closed twice.
        switch (std::exchange(obstacle_, Obstacle::None)) {
            case Obstacle::None:
                break;
            case Obstacle::BackupIsADirectory:
                fs::remove(Backup);
                break;
            case Obstacle::DiskFull:
                fs::remove(Filler);
                break;
            case Obstacle::LockHeld:
                ::close(lock_);
                break;
            case Obstacle::TemporaryIsADirectory:
                fs::remove(Temporary);
                break;
            case Obstacle::DirectoryNotWritable:
                fs::permissions(Disk, fs::perms::owner_all);
                break;
        }
    }

  private:
    static inline const fs::path Filler = Disk / "filler";

    // A function of its own because the ASSERT macros return from the function they stand in,
    // which a constructor does not allow.
    static void FillTheDisk() {
        const int out = ::open(Filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(out, 0);
        const std::string block(4096, 'x');
        // A short write still returns a positive count, so the loop goes on until not one more
        // byte fits.
        while (::write(out, block.data(), block.size()) > 0) {
        }
        // Checked before close, which could change errno.
        EXPECT_EQ(errno, ENOSPC);
        ::close(out);
    }

    Obstacle obstacle_;
    int lock_ = -1;
};

// Reads a file of this user's whatever its bits, leaving them as they were.
std::string ReadAsOwner(const fs::path& file) {
    // The bits are saved first because some cases make the file write-only. They are put back
    // exactly, so looking at the file does not alter what the next save or start meets.
    const fs::perms bits = fs::status(file).permissions();
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
    std::string bytes = ReadBytes(file);
    fs::permissions(file, bits);
    return bytes;
}

// Tells whether a file written in place of a write-only one can be read again at the next start.
bool OwnerMayReadAndWrite(const fs::path& file) {
    const fs::perms bits = fs::status(file).permissions();
    return (bits & fs::perms::owner_read) != fs::perms::none &&
           (bits & fs::perms::owner_write) != fs::perms::none;
}

// The directory and, when the case needs one, a disk of its own, for an ordinary user.
class ObstacleTest : public SettingsFileTest {
  protected:
    // Permission bits do not hold root back, so the write-only file and the unwritable directory
    // only count for an ordinary user. The body runs with Disk as an existing directory.
    void RunAsOrdinaryUser(Obstacle obstacle, const std::function<void()>& body) {
        // The skip returns from this function, so the body is not run.
        if (obstacle == Obstacle::DiskFull && ::geteuid() != 0)
            GTEST_SKIP() << "only root can mount a small disk to fill";
        AsOrdinaryUser(
            [&] {
                // Where the small disk has been mounted the directory already exists, and this
                // call leaves it as it is.
                fs::create_directory(Disk);
                body();
            },
            [obstacle] {
                if (obstacle == Obstacle::DiskFull) MountSmallDisk();
            });
    }
};

// One user's file that the program cannot take over whole, with its permissions, the obstacle in
// the way and what the start should find.
struct KeptCase {
    const char* name;
    std::string content;
    fs::perms bits;
    Obstacle obstacle;
    Finding finding;
    SaveProblem blocked;  // what the start and a save say while the obstacle stands
};

// Keeps failure messages to the row's name instead of a dump of the struct.
void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.name; }

class KeptFileTest : public ObstacleTest, public ::testing::WithParamInterface<KeptCase> {};

// The start must leave the file alone, a blocked save must too, and the first save that succeeds
// must put the old bytes in the backup. A second save then checks that the backup is not
// overwritten.
TEST_P(KeptFileTest, IsReplacedOnlyOnceItHasBeenKeptAsTheBackup) {
    const KeptCase& c = GetParam();
    RunAsOrdinaryUser(c.obstacle, [&] {
        WriteBytes(File, c.content);
        fs::permissions(File, c.bits);
        Obstruction obstruction(c.obstacle);

        const StartReport report = Start(File);

        EXPECT_EQ(report.finding, c.finding);
        // A file of the wrong count or one that cannot be read gives the defaults, with
        // AdvancedOwner 2 and SplashSkip 1 kept from the record held before.
        Settings expected = Defaults(OwnRecord());
        if (c.finding == Finding::ValuesUnreadable) {
            expected = OwnRecord();
            expected.MovieLength = 100;
            EXPECT_EQ(report.unreadableLines, std::vector<std::size_t>{7});
        }
        EXPECT_EQ(settings_, expected);
        EXPECT_EQ(ReadAsOwner(File), c.content) << "the start replaced the file";
        if (c.obstacle != Obstacle::None) {
            // Only a file of another count is replaced at the start.
            EXPECT_EQ(report.save.problem,
                      c.finding == Finding::Replaced ? c.blocked : SaveProblem::None);
            // The blocked save carries a changed value, so a file that was written after all would
            // differ from the original.
            settings_.MovieLength = 90;
            EXPECT_EQ(Save(settings_, saveOnExit_).problem, c.blocked);
            EXPECT_EQ(ReadAsOwner(File), c.content) << "a save replaced the file";
            obstruction.Remove();
        }

        settings_.MovieLength = 90;
        ASSERT_TRUE(Save(settings_, saveOnExit_));
        EXPECT_EQ(ReadAsOwner(Backup), c.content);
        // The write-only bits of the user's file must not pass to the new one.
        EXPECT_TRUE(OwnerMayReadAndWrite(File));
        // The file now holds the program's own 90. This save replaces it with 80, and the backup
        // must still hold the user's bytes, not the 90.
        settings_.MovieLength = 80;
        ASSERT_TRUE(Save(settings_, saveOnExit_));
        EXPECT_EQ(ReadAsOwner(Backup), c.content) << "a file the program wrote became the backup";

        // A fresh start proves that the saved file has a valid count and readable values.
        EXPECT_EQ(Start(File).finding, Finding::Loaded);
        EXPECT_EQ(settings_.MovieLength, 80);
    });
}

const fs::perms OwnerReadWrite = fs::perms::owner_read | fs::perms::owner_write;
// One line short of the 25 that a settings file has, which makes the start report Replaced.
const std::string Lines24 = Lines({OwnValues.begin(), OwnValues.end() - 1});

INSTANTIATE_TEST_SUITE_P(
    UsersFile, KeptFileTest,
    ::testing::Values(
        KeptCase{"24 lines whose backup name is a directory", Lines24, OwnerReadWrite,
                 Obstacle::BackupIsADirectory, Finding::Replaced, SaveProblem::BackupNotKept},
        KeptCase{"24 lines on a full disk", Lines24, OwnerReadWrite, Obstacle::DiskFull,
                 Finding::Replaced, SaveProblem::System},
        KeptCase{"24 lines while another copy holds the lock", Lines24, OwnerReadWrite,
                 Obstacle::LockHeld, Finding::Replaced, SaveProblem::Busy},
        KeptCase{"25 lines that only their owner may write", Lines(OwnValues),
                 fs::perms::owner_write, Obstacle::None, Finding::Unreadable, SaveProblem::None},
        KeptCase{"25 lines whose owner may not read them while another copy holds the lock",
                 Lines(OwnValues), fs::perms::owner_write, Obstacle::LockHeld, Finding::Unreadable,
                 SaveProblem::Busy},
        KeptCase{"25 lines, one holding a NUL", Lines(OwnValuesWith(7, std::string("98\0", 3))),
                 OwnerReadWrite, Obstacle::None, Finding::ValuesUnreadable, SaveProblem::None},
        KeptCase{"25 lines, one in full-width digits",
                 Lines(OwnValuesWith(7, "\xef\xbc\x99\xef\xbc\x98")), OwnerReadWrite,
                 Obstacle::None, Finding::ValuesUnreadable, SaveProblem::None},
        KeptCase{"25 lines, one with a stray byte", Lines(OwnValuesWith(7, "98\xb5")),
                 OwnerReadWrite, Obstacle::None, Finding::ValuesUnreadable, SaveProblem::None},
        KeptCase{"25 lines, one holding a word, on a full disk", Lines(OwnValuesWith(7, "abc")),
                 OwnerReadWrite, Obstacle::DiskFull, Finding::ValuesUnreadable,
                 SaveProblem::System}),
    RowName{});

// The error is the errno value the save should pass on, or 0 where the failure is not a system
// error, as with a lock held elsewhere.
struct FailedSaveCase {
    const char* name;
    Obstacle obstacle;
    SaveProblem problem;
    int error;
};

void PrintTo(const FailedSaveCase& c, std::ostream* out) { *out << c.name; }

class FailedSaveTest : public ObstacleTest, public ::testing::WithParamInterface<FailedSaveCase> {};

// The file loads whole before the obstacle goes up, so the save has nothing of the user's to keep
// and no backup may appear, neither here nor through the failure.
TEST_P(FailedSaveTest, SaysWhyChangesNothingAndTheNextSaveTriesAgain) {
    const FailedSaveCase& c = GetParam();
    RunAsOrdinaryUser(c.obstacle, [&] {
        WriteBytes(File, Lines(OwnValues));
        ASSERT_EQ(Start(File).finding, Finding::Loaded);
        Obstruction obstruction(c.obstacle);

        settings_.MovieLength = 90;
        const SaveResult failed = Save(settings_, saveOnExit_);

        EXPECT_EQ(failed.problem, c.problem);
        EXPECT_EQ(failed.error, c.error);
        // Compares bytes, so even a rewrite of "12.50" as 12.5 would show.
        EXPECT_EQ(ReadBytes(File), Lines(OwnValues));
        // Asks for a regular file, not for existence, because one obstacle is itself a directory
        // of that name.
        EXPECT_FALSE(fs::is_regular_file(Temporary)) << "a failed save left its temporary file";
        EXPECT_FALSE(fs::exists(Backup));

        obstruction.Remove();
        // The same run saves again without a new start, so a failure must not leave it unable to
        // save.
        ASSERT_TRUE(Save(settings_, saveOnExit_));
        EXPECT_EQ(FileLines(File).at(6), "90");
    });
}

// EACCES depends on running as an ordinary user, and ENOSPC on the small disk, so that row is
// skipped without root.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, FailedSaveTest,
    ::testing::Values(
        FailedSaveCase{"another copy holds the lock", Obstacle::LockHeld, SaveProblem::Busy, 0},
        FailedSaveCase{"a directory is named like the temporary file",
                       Obstacle::TemporaryIsADirectory, SaveProblem::TemporaryInTheWay, EISDIR},
        FailedSaveCase{"the directory is not writable", Obstacle::DirectoryNotWritable,
                       SaveProblem::System, EACCES},
        FailedSaveCase{"the disk is full", Obstacle::DiskFull, SaveProblem::System, ENOSPC}),
    RowName{});

}  // namespace
}  // namespace brevolt
