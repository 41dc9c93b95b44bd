// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace brevolt::test {

// What the program writes to standard error while this lives.
class CapturedErrors {
  public:
    CapturedErrors() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CapturedErrors() { std::cerr.rdbuf(previous_); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    std::string Text() const { return text_.str(); }

  private:
    std::ostringstream text_;
    std::streambuf* previous_;
};

}  // namespace brevolt::test
