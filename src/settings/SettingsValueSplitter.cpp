// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsValueSplitter.h"

namespace brevolt {

SettingsValueSplitter::SettingsValueSplitter(std::size_t keptValues) : keptValues_(keptValues) {}

void SettingsValueSplitter::Feed(std::string_view chunk) {
    for (const char c : chunk) {
        if (c == '\n' && afterCR_) {
            // The LF of a CR LF, possibly at the start of a new chunk: the CR ended the value.
            afterCR_ = false;
            continue;
        }
        afterCR_ = c == '\r';
        afterLineEnd_ = c == '\r' || c == '\n';
        if (afterLineEnd_ || c == ',') {
            EndValue();
        } else if (count_ < keptValues_) {
            if (current_.size() < MaxValueChars) {
                current_ += c;
            } else {
                currentTooLong_ = true;
            }
        }
    }
}

void SettingsValueSplitter::Finish() {
    if (!afterLineEnd_) EndValue();
}

void SettingsValueSplitter::EndValue() {
    if (count_ < keptValues_) {
        if (currentTooLong_) {
            values_.emplace_back(std::nullopt);
        } else {
            values_.emplace_back(current_);
        }
        current_.clear();
        currentTooLong_ = false;
    }
    ++count_;
}

}  // namespace brevolt
