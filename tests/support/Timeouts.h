// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

namespace brevolt::test {

// A wait of the tests, in milliseconds: a figure that a quick, idle machine meets with room to
// spare, times the factor the build worked out for this machine (tests/TestTimeouts.cmake), which
// ctest hands every test as BREVOLT_TEST_TIMEOUT_SCALE. A wait guards against a hang; it never
// checks speed.
inline int Patience(int milliseconds) {
    static const int scale = [] {
        const char* given = std::getenv("BREVOLT_TEST_TIMEOUT_SCALE");
        try {
            return given ? std::max(1, std::stoi(given)) : 1;
        } catch (const std::exception&) {
            return 1;
        }
    }();
    return milliseconds * scale;
}

}  // namespace brevolt::test
