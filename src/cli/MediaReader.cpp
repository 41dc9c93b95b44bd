// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MediaReader.h"

#include <cerrno>
#include <cstring>

#include "text/Tr.h"

namespace brevolt::cli {
namespace {

class NoReader final : public MediaReader {
  public:
    ProbeResult Probe(const std::string&) const override {
        throw NoMediaReader(MediaReaderName, ENOENT);
    }
};

}  // namespace

BadInput NoMediaReader(const std::string& path, int error) {
    //: %1 is the program that reads media files, quoted; %2 the system's reason ("No such file or
    //: directory").
    return BadInput(
        Fill(Tr("MediaReader", "reading media files needs %1, which cannot be started: %2"),
             {Quoted(path), std::strerror(error)}));
}

const MediaReader& WithoutMedia() {
    static const NoReader reader;
    return reader;
}

}  // namespace brevolt::cli
