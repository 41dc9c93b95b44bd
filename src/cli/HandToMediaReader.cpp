// SPDX-License-Identifier: GPL-3.0-or-later
// brevolt-calc's reader: it links no FFmpeg, and hands a run that reads a media file to
// brevolt-calc-media whole.
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "cli/MediaReader.h"

namespace brevolt::cli {
namespace {

class HandOver final : public MediaReader {
  public:
    explicit HandOver(char* argv[]) : argv_(argv) {}

    // Replaces this process with the media reader on the same arguments and environment, so that
    // whoever started brevolt-calc still waits on the same process, under the limits they set it.
    // The run starts over there: nothing is printed before a file is read.
    ProbeResult Probe(const std::string&) const override {
        std::error_code error;
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) throw NoMediaReader(MediaReaderName, error.value());
        // Installed in libexec/brevolt beside bin/, and so in the build tree, wherever the tree is.
        const std::string reader =
            (program.parent_path() / BREVOLT_MEDIA_READER).lexically_normal().string();
        std::cout.flush();
        std::cerr.flush();
        execv(reader.c_str(), argv_);
        const int failed = errno;
        throw NoMediaReader(reader, failed);
    }

  private:
    char** argv_;
};

}  // namespace

std::unique_ptr<MediaReader> ProgramMediaReader(char* argv[]) {
    return std::make_unique<HandOver>(argv);
}

}  // namespace brevolt::cli
