// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe/MediaSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

extern "C" {
#include <libavutil/error.h>
}

namespace brevolt {
namespace {

// Gives the probe one way to read bytes, whether they come from an opened file or from memory.
// OpenMediaFile checks the path's kind, opens it, checks the descriptor again and hands it to
// FileSource, or returns a ProbeFailure; MemorySource wraps a span in BytesSource. Both sources
// keep a read position, the kernel's for a file and position_ for memory, which Seek moves and
// Read advances. Reposition does lseek's arithmetic for memory: with 100 bytes, SEEK_END and -10
// give 90.
std::int64_t Reposition(std::int64_t position, std::int64_t size, std::int64_t offset, int whence) {
    switch (whence) {
        case SEEK_SET:
            return offset;
        case SEEK_CUR:
            return position + offset;
        case SEEK_END:
            return size + offset;
        default:
            return -1;
    }
}

// Owns fd: the destructor closes it, so copying is deleted, or two objects would close one
// descriptor.
class FileSource final : public MediaSource {
  public:
    FileSource(int fd, std::int64_t size) : fd_(fd), size_(size) {}
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    int Read(std::uint8_t* buffer, int size) override {
        ssize_t n = 0;
        do {
            n = ::read(fd_, buffer, static_cast<std::size_t>(size));
        } while (n < 0 && errno == EINTR);
        if (n < 0) return AVERROR(errno);
        // A read of 0 bytes is the file's end, which FFmpeg expects as AVERROR_EOF and not as 0.
        return n == 0 ? AVERROR_EOF : static_cast<int>(n);
    }

    std::int64_t Seek(std::int64_t offset, int whence) override {
        const off_t to = ::lseek(fd_, static_cast<off_t>(offset), whence);
        return to < 0 ? AVERROR(errno) : to;
    }

    std::int64_t Size() const override { return size_; }

  private:
    int fd_;
    std::int64_t size_;
};

// Only views the bytes, so the caller's buffer must outlive the source.
class BytesSource final : public MediaSource {
  public:
    explicit BytesSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    int Read(std::uint8_t* buffer, int size) override {
        // Seek may leave position_ past the end, and the min keeps the subtraction from wrapping:
        // 10 bytes at position 12 leave 10 - 10 = 0, which reads as the end.
        const std::size_t left = bytes_.size() - std::min(position_, bytes_.size());
        const std::size_t n = std::min(left, static_cast<std::size_t>(size));
        if (n == 0) return AVERROR_EOF;
        std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        return static_cast<int>(n);
    }

    std::int64_t Seek(std::int64_t offset, int whence) override {
        const std::int64_t to =
            Reposition(static_cast<std::int64_t>(position_), Size(), offset, whence);
        // Covers a target before the start and an unknown whence, for which Reposition gives -1;
        // position_ stays where it was.
        if (to < 0) return AVERROR(EINVAL);
        position_ = static_cast<std::size_t>(to);
        return to;
    }

    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// A file that is not regular by its kind: reading a pipe or a device could wait for ever or never
// end, and a folder holds no bytes.
std::optional<ProbeFailureKind> RefusedKind(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return ProbeFailureKind::Folder;
    if (S_ISFIFO(mode)) return ProbeFailureKind::Pipe;
    if (S_ISSOCK(mode)) return ProbeFailureKind::Socket;
    return ProbeFailureKind::Device;
}

}  // namespace

std::variant<std::unique_ptr<MediaSource>, ProbeFailure> OpenMediaFile(const std::string& path) {
    struct stat named {};
    // stat follows links, so a link is judged by its target.
    if (::stat(path.c_str(), &named) != 0)
        return ProbeFailure{.kind = ProbeFailureKind::Unreadable, .error = errno};
    if (const auto kind = RefusedKind(named.st_mode)) return ProbeFailure{.kind = *kind};
    // Non-blocking, in case the path became a pipe since it was looked at; its kind is checked
    // again on what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return ProbeFailure{.kind = ProbeFailureKind::Unreadable, .error = errno};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        // close may overwrite errno, so it is saved first.
        const int error = errno;
        ::close(fd);
        return ProbeFailure{.kind = ProbeFailureKind::Unreadable, .error = error};
    }
    if (const auto kind = RefusedKind(opened.st_mode)) {
        ::close(fd);
        return ProbeFailure{.kind = *kind};
    }
    if (opened.st_size == 0) {
        ::close(fd);
        return ProbeFailure{.kind = ProbeFailureKind::Empty};
    }
    // FileSource closes fd from here on; the returns above had to do it themselves.
    return std::make_unique<FileSource>(fd, static_cast<std::int64_t>(opened.st_size));
}

std::unique_ptr<MediaSource> MemorySource(std::span<const std::uint8_t> bytes) {
    return std::make_unique<BytesSource>(bytes);
}

}  // namespace brevolt
