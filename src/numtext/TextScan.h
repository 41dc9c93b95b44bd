// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace brevolt {

// A cursor over a text for the number readers.
class TextScan {
  public:
    explicit TextScan(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    std::size_t Position() const { return pos_; }
    void Rewind(std::size_t pos) { pos_ = pos; }

    bool IsDigit() const { return !AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    char Next() { return text_[pos_++]; }

    // Consumes `s` when the text continues with it; an empty `s` never matches.
    bool Take(std::string_view s) {
        if (s.empty() || text_.substr(pos_).substr(0, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }
    bool TakeSign(bool& negative) {
        if (Take("-")) return negative = true;
        negative = false;
        return Take("+");
    }
    bool TakeExponentLetter() { return Take("E") || Take("e"); }
    // Appends the run of digits here to `out`; true when there was at least one.
    bool TakeDigits(std::string& out) {
        const auto start = out.size();
        while (IsDigit()) out.push_back(Next());
        return out.size() > start;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace brevolt
