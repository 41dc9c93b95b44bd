// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevolt {

// Splits the text of the settings file, fed in chunks of any size, into its values. Values are
// separated by line ends (CR LF, a lone CR or a lone LF) and by commas; an empty line is a value,
// and a line end after the last value does not start a further one. Every value is counted, but
// only the first few are kept, so memory stays bounded however long the text is.
class SettingsValueSplitter {
  public:
    // No value of the settings file needs more characters; a longer one is kept without its text.
    static constexpr std::size_t MaxValueChars = 1024;

    explicit SettingsValueSplitter(std::size_t keptValues);

    void Feed(std::string_view chunk);

    // Ends the text, once: the value after the last separator, if any, is complete.
    void Finish();

    std::size_t Count() const { return count_; }

    // The texts of the first keptValues values in order; nullopt for one over MaxValueChars.
    const std::vector<std::optional<std::string>>& Values() const { return values_; }

  private:
    void EndValue();

    std::size_t keptValues_;
    std::size_t count_ = 0;
    std::vector<std::optional<std::string>> values_;
    std::string current_;
    bool currentTooLong_ = false;
    bool afterCR_ = false;
    bool afterLineEnd_ = false;
};

}  // namespace brevolt
