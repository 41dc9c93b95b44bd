// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevolt {

// The translations of one language, read from a file compiled by Qt's lrelease (a .qm file), so
// that a program without Qt reads what the desktop program reads.
class Catalogue {
  public:
    // None when the bytes are not a compiled translation file.
    static std::optional<Catalogue> Read(std::string bytes);

    // The translation of `source` in `context` (UTF-8), for `comment` (the control or use that
    // tells two equal sources apart), or for the source without a comment when that has none; for
    // a count `n`, the plural form the language gives it. None when the file has no translation.
    std::optional<std::string> Find(std::string_view context, std::string_view source,
                                    std::string_view comment = {}, int n = -1) const;

  private:
    explicit Catalogue(std::string bytes) : bytes_(std::move(bytes)) {}
    std::optional<std::string> FindExactly(std::string_view context, std::string_view source,
                                           std::string_view comment, std::uint32_t form) const;
    std::uint32_t PluralForm(int n) const;

    std::string bytes_;
    std::string_view hashes_;    // (hash, offset of the message) pairs, sorted by hash
    std::string_view messages_;  // the messages the offsets point into
    std::string_view plurals_;   // the language's plural rules as lrelease codes them
};

}  // namespace brevolt
