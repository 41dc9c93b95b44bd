// SPDX-License-Identifier: GPL-3.0-or-later
#include "UsingCatalogue.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "text/Language.h"
#include "text/Tr.h"

namespace brevolt::test {

// Puts one catalogue in use for as long as the object lives. Either constructor throws
// std::runtime_error when it gets no catalogue, before UseCatalogue is reached, so whatever was in
// use stays. The destructor installs none rather than the catalogue used before, so two of these
// should not overlap.
UsingCatalogue::UsingCatalogue(const std::string& language) {
    std::optional<Catalogue> catalogue = FindCatalogue(BREVOLT_TEST_TRANSLATIONS, {language});
    if (!catalogue) throw std::runtime_error("no catalogue built for " + language);
    UseCatalogue(std::move(catalogue));
}

UsingCatalogue::UsingCatalogue(const File& qm) {
    std::ifstream file(qm.path, std::ios::binary);
    std::optional<Catalogue> catalogue =
        Catalogue::Read({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    if (!catalogue) throw std::runtime_error("no catalogue at " + qm.path);
    UseCatalogue(std::move(catalogue));
}

UsingCatalogue::~UsingCatalogue() { UseCatalogue(std::nullopt); }

}  // namespace brevolt::test
