// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SplitSettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <string_view>

#include "settings/FileDescriptor.h"

namespace brevolt {

namespace {

constexpr int ReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Opens for reading the very file that the path descriptor found: its name under /proc stands
// for that file and no other, whatever the path names by now. Without /proc, the path is opened
// again and must still name the same file.
FileDescriptor OpenFound(const FileDescriptor& found, const struct stat& status,
                         const std::filesystem::path& file) {
    const std::string name = "/proc/self/fd/" + std::to_string(found.Get());
    FileDescriptor in(::open(name.c_str(), ReadFlags));
    if (in || errno != ENOENT) return in;
    FileDescriptor again(::open(file.c_str(), ReadFlags));
    struct stat opened {};
    if (again && (::fstat(again.Get(), &opened) != 0 || opened.st_dev != status.st_dev ||
                  opened.st_ino != status.st_ino)) {
        errno = ESTALE;
        return FileDescriptor(-1);
    }
    return again;
}

}  // namespace

FileReading SplitSettingsFile(const std::filesystem::path& file, SettingsValueSplitter& splitter) {
    // A path descriptor opens nothing (opening a device can already do something), and what it
    // found is judged before anything is read.
    const FileDescriptor found(::open(file.c_str(), O_PATH | O_CLOEXEC));
    if (!found) return {errno == ENOENT ? FileFound::Missing : FileFound::Unreadable, errno};
    struct stat status {};
    if (::fstat(found.Get(), &status) != 0) return {FileFound::Unreadable, errno};
    if (!S_ISREG(status.st_mode)) return {FileFound::NotARegularFile};
    if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > MaxSettingsFileSize)
        return {FileFound::TooLong};
    const FileDescriptor in = OpenFound(found, status, file);
    if (!in) return {FileFound::Unreadable, errno};

    std::array<char, SettingsValueSplitter::MaxValueChars + 2> buffer{};
    std::size_t total = 0;
    while (splitter.Count() <= SettingsLineCount) {
        const ssize_t read = ::read(in.Get(), buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return {FileFound::Unreadable, errno};
        if (read == 0) break;
        // A file that grows while it is read is judged by its size all the same.
        total += static_cast<std::size_t>(read);
        if (total > MaxSettingsFileSize) return {FileFound::TooLong};
        splitter.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(read)));
    }
    splitter.Finish();
    return {FileFound::Read};
}

}  // namespace brevolt
