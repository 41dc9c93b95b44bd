// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ReplaceFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <optional>
#include <thread>

#include "settings/FileDescriptor.h"

namespace brevolt {

namespace fs = std::filesystem;

namespace {

// Long enough for another copy's save to end, short enough not to be noticed at a click.
constexpr std::chrono::milliseconds LockWait{500};
constexpr std::chrono::milliseconds LockPoll{10};

fs::path Beside(const fs::path& file, const char* suffix) {
    fs::path beside = file;
    beside += suffix;
    return beside;
}

// One fixed name, so that saves killed before their rename leave at most this one file.
fs::path TemporaryPath(const fs::path& file) { return Beside(file, ".tmp"); }

SaveResult Refused(int error) { return {SaveProblem::System, error}; }

// Two programs saving in one directory would share the temporary file: while one holds the
// directory's lock, the other waits a little, then gives up. Where the directory cannot be opened
// or its file system has no such locks, saving goes on without.
class DirectoryLock {
  public:
    explicit DirectoryLock(const fs::path& file)
        : directory_(::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (!directory_) return;
        const auto until = std::chrono::steady_clock::now() + LockWait;
        while (::flock(directory_.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) return;
            if (std::chrono::steady_clock::now() >= until) {
                busy_ = true;
                return;
            }
            std::this_thread::sleep_for(LockPoll);
        }
    }

    // Another program held the lock for the whole wait.
    bool Busy() const { return busy_; }

    // Flushes the directory's entries, so that a rename in it reaches the disk. Without a
    // descriptor of the directory there is nothing to flush through.
    int Sync() const { return directory_ && ::fsync(directory_.Get()) != 0 ? errno : 0; }

  private:
    FileDescriptor directory_;
    bool busy_ = false;
};

// Decided from the file's own bits first, since access() lets root write anything: a file whose
// owner may not write it is read-only for everyone, root included.
bool IsReadOnly(const fs::path& file, const struct stat& status) {
    return (status.st_mode & S_IWUSR) == 0 || ::access(file.c_str(), W_OK) != 0;
}

// What the new file takes over from the one it replaces.
struct Inherited {
    mode_t bits;
    uid_t owner;
    gid_t group;
};

// A regular file passes on its owner and bits; a link, its target's bits only, since the new
// file is the user's own.
std::optional<Inherited> InheritedFrom(const fs::path& file, const struct stat& status) {
    if (S_ISREG(status.st_mode)) return Inherited{status.st_mode, status.st_uid, status.st_gid};
    struct stat target {};
    if (S_ISLNK(status.st_mode) && ::stat(file.c_str(), &target) == 0)
        return Inherited{target.st_mode, ::geteuid(), ::getegid()};
    return std::nullopt;
}

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates the temporary file afresh, never through a link of that name, and flushes it to the
// disk. A file it replaces passes on what InheritedFrom gives; the file is private until then,
// so that a step that fails leaves it private, never readable by others.
SaveResult WriteTemporary(const fs::path& temporary, std::string_view content,
                          const std::optional<Inherited>& old) {
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        return errno == EISDIR ? SaveResult{SaveProblem::TemporaryInTheWay, errno} : Refused(errno);
    }
    FileDescriptor out(::open(temporary.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              old ? 0600 : 0666));
    if (!out) {
        return errno == EEXIST ? SaveResult{SaveProblem::TemporaryInTheWay, errno} : Refused(errno);
    }
    if (old) {
        mode_t bits = (old->bits & 0777) | S_IRUSR | S_IWUSR;
        // Where the owner cannot be passed on, the file is this user's: it is then kept from the
        // group and others, who may not be those of the old file.
        if (::fchown(out.Get(), old->owner, old->group) != 0) bits &= S_IRWXU;
        // Where the bits cannot be set, the file stays private: safe, and the content is saved.
        [[maybe_unused]] const bool bitsSet = ::fchmod(out.Get(), bits) == 0;
    }
    if (!WriteAll(out.Get(), content) || ::fsync(out.Get()) != 0) return Refused(errno);
    if (!out.Close()) return Refused(errno);
    return {};
}

// Keeps the file under the backup's name as a second link to it, so that its own name never goes
// missing: a save killed at any step leaves the old file or the new one there. Where the file
// system has no hard links, the file is renamed instead. Returns errno, 0 when it is kept.
int KeepBackup(const fs::path& file, const fs::path& backup) {
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) return errno;
    if (::link(file.c_str(), backup.c_str()) == 0) return 0;
    if (errno != EPERM && errno != EOPNOTSUPP) return errno;
    return ::rename(file.c_str(), backup.c_str()) == 0 ? 0 : errno;
}

}  // namespace

SaveResult ReplaceFile(const fs::path& file, std::string_view content, OldFile old) {
    struct stat status {};
    const bool exists = ::lstat(file.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return Refused(errno);
    const bool regular = exists && S_ISREG(status.st_mode);
    if (exists && !regular && !S_ISLNK(status.st_mode)) return {SaveProblem::NotARegularFile, 0};
    if (regular && IsReadOnly(file, status)) return {SaveProblem::ReadOnly, 0};

    const DirectoryLock lock(file);
    if (lock.Busy()) return {SaveProblem::Busy, 0};
    const fs::path temporary = TemporaryPath(file);
    const SaveResult written =
        WriteTemporary(temporary, content, exists ? InheritedFrom(file, status) : std::nullopt);
    if (!written) {
        if (written.problem != SaveProblem::TemporaryInTheWay) ::unlink(temporary.c_str());
        return written;
    }
    // An empty file holds nothing to keep. Linked, not copied, so that neither its size nor
    // where a link points matters.
    const bool keep = old == OldFile::KeptAsBackup && exists && !(regular && status.st_size == 0);
    const fs::path backup = Beside(file, ".bak");
    if (keep) {
        if (const int error = KeepBackup(file, backup)) {
            ::unlink(temporary.c_str());
            return {SaveProblem::BackupNotKept, error};
        }
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        // Where the backup had to be renamed, the old file goes back where it was; should that
        // fail too, it is still the backup.
        struct stat still {};
        if (keep && ::lstat(file.c_str(), &still) != 0) ::rename(backup.c_str(), file.c_str());
        ::unlink(temporary.c_str());
        return Refused(error);
    }
    if (const int error = lock.Sync()) return Refused(error);
    return {};
}

void RemoveLeftoverTemporary(const fs::path& file) {
    const DirectoryLock lock(file);
    if (lock.Busy()) return;
    const fs::path temporary = TemporaryPath(file);
    struct stat status {};
    // Root's saves pass files on to their owners, so root could have made one of anyone's.
    const bool ours = ::lstat(temporary.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
                      (status.st_uid == ::geteuid() || ::geteuid() == 0);
    // One that cannot be removed stays; the next save removes it or says what is in the way.
    if (ours) ::unlink(temporary.c_str());
}

SaveResult ReplaceSettingsFile(const std::filesystem::path& file, std::string_view content,
                               bool& backupOwed) {
    const OldFile old = backupOwed ? OldFile::KeptAsBackup : OldFile::Dropped;
    SaveResult saved = ReplaceFile(file, content, old);
    if (!saved) saved = ReplaceFile(file, content, old);
    if (saved) backupOwed = false;
    return saved;
}

}  // namespace brevolt
