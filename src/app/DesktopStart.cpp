#include "app/DesktopStart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace brevolt {

namespace fs = std::filesystem;

namespace {

// The base directory rules ignore a relative path as if it were unset.
bool IsAbsoluteFolder(const char* path) { return path != nullptr && path[0] == '/'; }

// One mkdir per component: an existing one fails harmlessly, a missing one is made 0700.
void MakeMissingFolders(const fs::path& folder) {
    fs::path prefix;
    for (const fs::path& part : folder) {
        prefix /= part;
        ::mkdir(prefix.c_str(), 0700);
    }
}

}  // namespace

bool StartedFromDesktop(std::span<const char* const> arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
        return argument != nullptr && argument == DesktopOption;
    });
}

fs::path DesktopSettingsFolder(const char* configHome, const char* home) {
    if (IsAbsoluteFolder(configHome)) return fs::path(configHome) / "brevolt";
    if (IsAbsoluteFolder(home)) return fs::path(home) / ".config" / "brevolt";
    return {};
}

bool EnterSettingsFolder(const fs::path& folder) {
    if (!folder.is_absolute()) return false;
    MakeMissingFolders(folder);
    // Checked and entered through one descriptor, so nothing can be swapped in between.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat status {};
    const bool own = ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode) &&
                     status.st_uid == ::geteuid();
    const bool entered = own && ::fchdir(descriptor) == 0;
    ::close(descriptor);
    return entered;
}

void EnterDesktopSettingsFolder(int argc, const char* const argv[]) {
    if (argc < 1 || !StartedFromDesktop(std::span(argv + 1, static_cast<std::size_t>(argc - 1))))
        return;
    const fs::path folder =
        DesktopSettingsFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!folder.empty()) EnterSettingsFolder(folder);
}

}  // namespace brevolt
