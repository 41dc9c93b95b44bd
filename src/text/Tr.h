// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "text/Catalogue.h"

namespace brevolt {

// The catalogue every text of this run is read through, chosen once at start-up like Qt's
// installed translator; without one every text stays as written, in English. English's own
// catalogue, of its plural forms, is read where the language's has no text.
void UseCatalogue(std::optional<Catalogue> language, std::optional<Catalogue> english = {});

// While it lives, every text is English whatever the desktop's language: what scripts read back
// is the same in every language.
class EnglishTexts {
  public:
    EnglishTexts();
    ~EnglishTexts();
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

  private:
    bool wasEnglish_;
};

// A text a person reads, in the user's language: `source` is the English text as written, found in
// `context` (the form, sheet or command it belongs to) for `comment` (the control, or the use that
// tells equal sources apart); `n` chooses the plural form. lupdate finds every call to it.
std::string Tr(const char* context, const char* source, const char* comment = nullptr, int n = -1);

// The pattern with %1 … %9 replaced by the arguments, in one pass, so that an argument holding a
// "%1" stays as it is; "%n" is the count of a plural text. An unmatched "%" stays.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args,
                 std::string_view count = {});

}  // namespace brevolt
