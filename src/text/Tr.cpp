// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Tr.h"

#include <vector>

namespace brevolt {
namespace {

// Holds the process's two catalogues and looks up and fills in its texts. UseCatalogue sets the
// catalogues, and Tr asks the language's, then English's, and falls back on the source text.
// EnglishTexts makes Tr pass over the language's catalogue while it lives. The state is shared and
// has no lock.
struct Catalogues {
    std::optional<Catalogue> language;
    std::optional<Catalogue> english;
    bool englishOnly = false;
};

Catalogues& Current() {
    // Made on first use, so a Tr call needs no earlier set-up.
    static Catalogues catalogues;
    return catalogues;
}

}  // namespace

void UseCatalogue(std::optional<Catalogue> language, std::optional<Catalogue> english) {
    Current().language = std::move(language);
    Current().english = std::move(english);
}

EnglishTexts::EnglishTexts() : wasEnglish_(Current().englishOnly) { Current().englishOnly = true; }

// Puts back the earlier value rather than false, so that an inner EnglishTexts does not end an
// outer one.
EnglishTexts::~EnglishTexts() { Current().englishOnly = wasEnglish_; }

std::string Tr(const char* context, const char* source, const char* comment, int n) {
    const Catalogues& current = Current();
    for (const std::optional<Catalogue>* catalogue : {&current.language, &current.english}) {
        if (!*catalogue || (current.englishOnly && catalogue == &current.language)) continue;
        if (auto found = (*catalogue)->Find(context, source, comment ? comment : "", n))
            return *found;
    }
    return source;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args,
                 std::string_view count) {
    const std::vector<std::string_view> given(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A "%" at the very end sees '\0' here and is copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < given.size()) {
            out += given[static_cast<std::size_t>(next - '1')];
            ++i;
        } else if (pattern[i] == '%' && next == 'n') {
            out += count;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace brevolt
