// The order in which a save reaches the disk, as the system calls of a real save show it: a power
// cut at any point leaves the old file or the new one, never an empty one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> TracedCalls(const fs::path& log) {
    std::vector<std::string> calls;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) calls.push_back(line);
    return calls;
}

// The index of the first call at or after `from` that matches, or the number of calls.
std::size_t Find(const std::vector<std::string>& calls, const std::string& pattern,
                 std::size_t from = 0) {
    const std::regex call(pattern);
    for (std::size_t i = from; i < calls.size(); ++i) {
        if (std::regex_search(calls[i], call)) return i;
    }
    return calls.size();
}

// The descriptor that an open matching `pattern` returned.
std::string DescriptorOf(const std::vector<std::string>& calls, const std::string& pattern) {
    const std::regex open(pattern + R"(.*\)\s+= (\d+)$)");
    std::smatch match;
    for (const std::string& line : calls) {
        if (std::regex_search(line, match, open)) return match[1];
    }
    return "none";
}

TEST(SaveOrder, TheTemporaryFileIsFlushedBeforeTheRenameAndTheDirectoryAfterIt) {
    const fs::path directory =
        fs::temp_directory_path() / ("brevolt-save-order-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    const fs::path log = directory / "calls";
    const std::string command = "strace -o '" + log.string() +
                                "' -e trace=openat,write,fsync,fdatasync,close,rename,renameat,"
                                "renameat2 '" SAVE_ONCE "' '" +
                                (directory / "Brevolt2.ini").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<std::string> calls = TracedCalls(log);
    fs::remove_all(directory);

    const std::string file = DescriptorOf(calls, R"(openat\(.*Brevolt2\.ini\.tmp", O_WRONLY)");
    const std::string folder =
        DescriptorOf(calls, R"(openat\(.*brevolt-save-order-\d+", O_RDONLY.*O_DIRECTORY)");
    const std::size_t written = Find(calls, "^write\\(" + file + ",");
    const std::size_t flushed = Find(calls, "^f(data)?sync\\(" + file + "\\)\\s+= 0", written);
    const std::size_t closed = Find(calls, "^close\\(" + file + "\\)\\s+= 0", flushed);
    const std::size_t renamed =
        Find(calls, R"(^rename(at2?)?\(.*Brevolt2\.ini\.tmp".*Brevolt2\.ini"\S*\)\s+= 0)", closed);
    const std::size_t folderFlushed =
        Find(calls, "^f(data)?sync\\(" + folder + "\\)\\s+= 0", renamed);

    std::string trace;
    for (const std::string& call : calls) trace += call + "\n";
    EXPECT_LT(written, calls.size()) << trace;
    EXPECT_LT(flushed, calls.size()) << "the temporary file is not flushed before it is closed\n"
                                     << trace;
    EXPECT_LT(closed, calls.size()) << trace;
    EXPECT_LT(renamed, calls.size()) << "no rename after the flush\n" << trace;
    EXPECT_LT(folderFlushed, calls.size()) << "the directory is not flushed after the rename\n"
                                           << trace;
}

}  // namespace
