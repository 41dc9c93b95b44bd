#include "settings/ReplaceFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "settings/FileDescriptor.h"

namespace brevolt {

namespace fs = std::filesystem;

namespace {

fs::path Beside(const fs::path& file, const char* suffix) {
    fs::path beside = file;
    beside += suffix;
    return beside;
}

// One fixed name, so that saves killed before their rename leave at most this one file.
fs::path TemporaryPath(const fs::path& file) { return Beside(file, ".tmp"); }

// Two programs saving in one directory would share the temporary file: while one holds the
// directory's lock, the other gives up and its next save tries again. Where the file system has
// no such locks, saving goes on without.
class DirectoryLock {
  public:
    explicit DirectoryLock(const fs::path& file)
        : directory_(::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        busy_ =
            directory_ && ::flock(directory_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    }

    // Another program holds the lock.
    bool Busy() const { return busy_; }

  private:
    FileDescriptor directory_;
    bool busy_ = false;
};

// Decided from the file's own bits first, since access() lets root write anything: a file whose
// owner may not write it is read-only for everyone, root included.
bool IsReadOnly(const fs::path& file, const struct stat& status) {
    return (status.st_mode & S_IWUSR) == 0 || ::access(file.c_str(), W_OK) != 0;
}

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates the temporary file afresh, never through a link of that name. A file it will replace
// passes on its owner and permission bits; failing to pass them is no reason to lose the content.
bool WriteTemporary(const fs::path& temporary, std::string_view content, const struct stat* old) {
    ::unlink(temporary.c_str());
    FileDescriptor out(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!out) return false;
    if (old) {
        [[maybe_unused]] const int owned = ::fchown(out.Get(), old->st_uid, old->st_gid);
        ::fchmod(out.Get(), old->st_mode & 0777);
    }
    return WriteAll(out.Get(), content) && out.Close();
}

}  // namespace

bool ReplaceFile(const fs::path& file, std::string_view content, OldFile old) {
    struct stat status {};
    const bool exists = ::lstat(file.c_str(), &status) == 0;
    const bool regular = exists && S_ISREG(status.st_mode);
    if (exists && !S_ISLNK(status.st_mode) && (!regular || IsReadOnly(file, status))) return false;

    const DirectoryLock lock(file);
    if (lock.Busy()) return false;
    const fs::path temporary = TemporaryPath(file);
    if (!WriteTemporary(temporary, content, regular ? &status : nullptr)) {
        ::unlink(temporary.c_str());
        return false;
    }
    // An empty file holds nothing to keep. Renamed, not copied, so that neither its size nor
    // where a link points matters.
    const bool keep = old == OldFile::KeptAsBackup && exists && !(regular && status.st_size == 0);
    const fs::path backup = Beside(file, ".bak");
    if (keep && ::rename(file.c_str(), backup.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // The old file goes back where it was.
        if (keep) ::rename(backup.c_str(), file.c_str());
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void RemoveLeftoverTemporary(const fs::path& file) {
    const DirectoryLock lock(file);
    if (!lock.Busy()) ::unlink(TemporaryPath(file).c_str());
}

}  // namespace brevolt
