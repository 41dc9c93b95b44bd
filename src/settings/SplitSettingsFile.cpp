#include "settings/SplitSettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

#include "settings/FileDescriptor.h"

namespace brevolt {

namespace {

bool IsSmallRegularFile(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_size >= 0 &&
           static_cast<std::size_t>(status.st_size) <= MaxSettingsFileSize;
}

}  // namespace

bool SplitSettingsFile(const std::filesystem::path& file, SettingsValueSplitter& splitter) {
    // Looked at before it is opened, since opening a device can already do something.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !IsSmallRegularFile(status)) return false;
    const FileDescriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!in || ::fstat(in.Get(), &status) != 0 || !IsSmallRegularFile(status)) return false;

    std::array<char, SettingsValueSplitter::MaxValueChars + 2> buffer{};
    std::size_t total = 0;
    while (splitter.Count() <= SettingsLineCount) {
        const ssize_t read = ::read(in.Get(), buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return false;
        if (read == 0) break;
        // A file that grows while it is read is judged by its size all the same.
        total += static_cast<std::size_t>(read);
        if (total > MaxSettingsFileSize) return false;
        splitter.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(read)));
    }
    splitter.Finish();
    return true;
}

}  // namespace brevolt
