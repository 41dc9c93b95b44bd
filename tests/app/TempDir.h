// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace brevolt::test {

// Runs a test in an empty directory of its own, the settings file's home.
class TempDir {
  public:
    TempDir() : previous_(std::filesystem::current_path()) {
        // By process too: test processes run side by side, and without address randomisation
        // (as under the address sanitizer) they put their fixtures at the same addresses.
        path_ = std::filesystem::temp_directory_path() /
                ("brevolt-test-" + std::to_string(::getpid()) + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                 std::to_string(++count_));
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    ~TempDir() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

  private:
    static inline int count_ = 0;
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace brevolt::test
