// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace brevolt::test {

// A language's catalogue as this build compiled it, read through for as long as this lives; "en"
// gives English's plural forms.
class UsingCatalogue {
  public:
    explicit UsingCatalogue(const std::string& language);
    // A test's own catalogue, compiled from a fixture by brevolt_test_catalogue().
    struct File {
        std::string path;
    };
    explicit UsingCatalogue(const File& qm);
    ~UsingCatalogue();
    UsingCatalogue(const UsingCatalogue&) = delete;
    UsingCatalogue& operator=(const UsingCatalogue&) = delete;
};

}  // namespace brevolt::test
