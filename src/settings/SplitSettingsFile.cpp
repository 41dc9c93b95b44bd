// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SplitSettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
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

// Opens the file for reading once what the name found has been judged: a path descriptor opens
// nothing (opening a device can already do something). Returns the reading's failure, or none
// with `in` open.
std::optional<FileReading> OpenJudged(const std::filesystem::path& file, std::size_t maxSize,
                                      FileDescriptor& in) {
    const FileDescriptor found(::open(file.c_str(), O_PATH | O_CLOEXEC));
    if (!found)
        return FileReading{errno == ENOENT ? FileFound::Missing : FileFound::Unreadable, errno};
    struct stat status {};
    if (::fstat(found.Get(), &status) != 0) return FileReading{FileFound::Unreadable, errno};
    if (!S_ISREG(status.st_mode)) return FileReading{FileFound::NotARegularFile};
    if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > maxSize)
        return FileReading{FileFound::TooLong};
    in = OpenFound(found, status, file);
    if (!in) return FileReading{FileFound::Unreadable, errno};
    return std::nullopt;
}

}  // namespace

FileReading SplitSettingsFile(const std::filesystem::path& file, SettingsValueSplitter& splitter) {
    FileDescriptor in(-1);
    if (const auto failed = OpenJudged(file, MaxSettingsFileSize, in)) return *failed;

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

FileReading ReadSmallFile(const std::filesystem::path& file, std::size_t maxSize,
                          std::string& content) {
    content.clear();
    FileDescriptor in(-1);
    if (const auto failed = OpenJudged(file, maxSize, in)) return *failed;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t read = ::read(in.Get(), buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return {FileFound::Unreadable, errno};
        if (read == 0) break;
        content.append(buffer.data(), static_cast<std::size_t>(read));
        // A file that grows while it is read is judged by its size all the same.
        if (content.size() > maxSize) {
            content.clear();
            return {FileFound::TooLong};
        }
    }
    return {FileFound::Read};
}

}  // namespace brevolt
