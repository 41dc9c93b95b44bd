// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up check and a save ask of the system, as strace shows it from outside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// A directory of the test's own, and the calls that one start or save makes in it.
class SettingsCalls : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(directory_); }
    void TearDown() override { fs::remove_all(directory_); }

    std::vector<std::string> Trace(const std::string& operation, const std::string& calls) {
        const fs::path log = directory_ / "calls";
        // LeakSanitizer cannot run under a tracer; the sanitizer builds check the saves' leaks in
        // the other settings tests.
        const std::string command =
            "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -o '" +
            log.string() + "' -e trace=" + calls + " '" + SETTINGS_ONCE "' " + operation + " '" +
            File().string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return TracedCalls(log);
    }
    fs::path File() const { return directory_ / "Brevolt2.ini"; }

    const fs::path directory_ =
        fs::temp_directory_path() / ("brevolt-settings-calls-" + std::to_string(::getpid()));
};

std::string Listed(const std::vector<std::string>& calls) {
    std::string trace;
    for (const std::string& call : calls) trace += call + "\n";
    return trace;
}

// A power cut at any point leaves the old file or the new one, never an empty one.
TEST_F(SettingsCalls, ASaveFlushesTheTemporaryFileBeforeTheRenameAndTheDirectoryAfterIt) {
    const std::vector<std::string> calls =
        Trace("save", "openat,write,fsync,fdatasync,close,rename,renameat,renameat2");

    const std::string file = DescriptorOf(calls, R"(openat\(.*Brevolt2\.ini\.tmp", O_WRONLY)");
    const std::string folder =
        DescriptorOf(calls, R"(openat\(.*brevolt-settings-calls-\d+", O_RDONLY.*O_DIRECTORY)");
    const std::size_t written = Find(calls, "^write\\(" + file + ",");
    const std::size_t flushed = Find(calls, "^f(data)?sync\\(" + file + "\\)\\s+= 0", written);
    const std::size_t closed = Find(calls, "^close\\(" + file + "\\)\\s+= 0", flushed);
    const std::size_t renamed =
        Find(calls, R"(^rename(at2?)?\(.*Brevolt2\.ini\.tmp".*Brevolt2\.ini"\S*\)\s+= 0)", closed);
    const std::size_t folderFlushed =
        Find(calls, "^f(data)?sync\\(" + folder + "\\)\\s+= 0", renamed);

    EXPECT_LT(written, calls.size()) << Listed(calls);
    EXPECT_LT(flushed, calls.size()) << "the temporary file is not flushed before it is closed\n"
                                     << Listed(calls);
    EXPECT_LT(closed, calls.size()) << Listed(calls);
    EXPECT_LT(renamed, calls.size()) << "no rename after the flush\n" << Listed(calls);
    EXPECT_LT(folderFlushed, calls.size()) << "the directory is not flushed after the rename\n"
                                           << Listed(calls);
}

// Nothing can be swapped in between a look at the file and its opening: the file is named to the
// system once, and what that opened is what is judged and read.
TEST_F(SettingsCalls, TheStartNamesTheFileOnceAndReadsWhatThatFound) {
    {
        std::ofstream out(File(), std::ios::binary);
        for (int line = 0; line < 25; ++line) out << "1\r\n";
    }

    const std::vector<std::string> calls = Trace("start", "%file,%desc");

    std::vector<std::string> naming;
    for (const std::string& call : calls) {
        if (call.find("Brevolt2.ini\"") != std::string::npos) naming.push_back(call);
    }
    ASSERT_EQ(naming.size(), 1u) << Listed(calls);
    EXPECT_NE(naming[0].find("O_PATH"), std::string::npos) << naming[0];
    const std::string found = DescriptorOf(naming, R"(openat\()");
    EXPECT_LT(Find(calls, R"(^openat\(.*"/proc/self/fd/)" + found + R"(", O_RDONLY)"), calls.size())
        << Listed(calls);
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A save that owes the user a backup (a value of the file did not read), killed at a step of the
// replacement: the file's name is never missing, it holds the old file or the new one, and a
// backup there is the old file.
TEST_F(SettingsCalls, ASaveKilledAtAnyStepLeavesTheFileUnderItsName) {
    std::string twentyFive;
    for (int line = 0; line < 25; ++line) twentyFive += line == 2 ? "x\r\n" : "1\r\n";
    struct Row {
        const char* operation;
        const char* name;
        std::string old;
        const char* calls;  // the calls counted, the when-th of which is killed
        int when;
    };
    const char* const link = "link,linkat";
    const char* const rename = "rename,renameat,renameat2";
    const std::string fit = "parts=2\nmargin=x\n";
    const std::vector<Row> rows = {
        {"start-save", "Brevolt2.ini", twentyFive, link, 1},
        {"start-save", "Brevolt2.ini", twentyFive, rename, 1},
        {"start-save", "Brevolt2.ini", twentyFive, rename, 2},
        {"fit-start-save", "Brevolt-fit.ini", fit, link, 1},
        {"fit-start-save", "Brevolt-fit.ini", fit, rename, 1},
        {"fit-start-save", "Brevolt-fit.ini", fit, rename, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.name) + " killed at call " + std::to_string(r.when) + " of " +
                     r.calls);
        const fs::path file = directory_ / r.name;
        const fs::path backup = directory_ / (std::string(r.name) + ".bak");
        fs::remove(backup);
        std::ofstream(file, std::ios::binary) << r.old;
        const std::string command =
            "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -f -qq -o "
            "/dev/null -e trace=" +
            std::string(r.calls) + " -e inject=" + r.calls +
            ":signal=KILL:when=" + std::to_string(r.when) + " '" SETTINGS_ONCE "' " + r.operation +
            " '" + file.string() + "'";
        // Killed there, or done where the save makes fewer such calls: either way the same holds.
        [[maybe_unused]] const int status = std::system(command.c_str());
        if (!fs::exists(file)) {
            ADD_FAILURE() << "the file's name is missing";
            continue;
        }
        if (fs::exists(backup)) {
            EXPECT_EQ(Read(backup), r.old);
        }
        if (Read(file) != r.old) {
            EXPECT_EQ(Read(backup), r.old);
        }
    }
}

}  // namespace
