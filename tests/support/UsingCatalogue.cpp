#include "UsingCatalogue.h"

#include <stdexcept>

#include "text/Language.h"
#include "text/Tr.h"

namespace brevolt::test {

UsingCatalogue::UsingCatalogue(const std::string& language) {
    std::optional<Catalogue> catalogue = FindCatalogue(BREVOLT_TEST_TRANSLATIONS, {language});
    if (!catalogue) throw std::runtime_error("no catalogue built for " + language);
    UseCatalogue(std::move(catalogue));
}

UsingCatalogue::~UsingCatalogue() { UseCatalogue(std::nullopt); }

}  // namespace brevolt::test
