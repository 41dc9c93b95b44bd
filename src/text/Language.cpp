// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Language.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "text/Tr.h"

namespace brevolt {
namespace {

// Works out which languages the user wants and loads the first translation catalogue that can be
// read for them. MessageLanguages turns the locale variables into an ordered list without
// duplicates, TranslationsFolder finds the folder from the path of the running program, and
// FindCatalogue tries one file for each language. UseDesktopCatalogue joins the three and hands
// the result to Tr, with the English catalogue beside it.
bool IsCLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

// "de_DE.UTF-8@euro": the language with its country, then the language alone.
void AddLanguage(std::vector<std::string>& languages, std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || IsCLocale(name)) return;
    // Without a "_" the second name equals the first, and the search for duplicates drops it.
    for (std::string_view wanted : {name, name.substr(0, name.find('_'))})
        if (std::find(languages.begin(), languages.end(), wanted) == languages.end())
            languages.emplace_back(wanted);
}

}  // namespace

std::vector<std::string> MessageLanguages(const std::function<const char*(const char*)>& getenv) {
    std::string_view locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        // A variable that is set but empty counts as unset, so an empty LC_ALL leaves the choice
        // to LC_MESSAGES.
        if (value && *value) {
            locale = value;
            break;
        }
    }
    std::vector<std::string> languages;
    if (locale.empty() || IsCLocale(locale)) return languages;
    if (const char* list = getenv("LANGUAGE"); list && *list) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            AddLanguage(languages, rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    // The locale comes after the list as a fallback: LANGUAGE "fr:de" with LANG "de_DE.UTF-8"
    // gives fr, de, de_DE.
    AddLanguage(languages, locale);
    return languages;
}

std::optional<Catalogue> FindCatalogue(const std::string& folder,
                                       const std::vector<std::string>& languages) {
    for (const std::string& language : languages) {
        // Opened at its end so that tellg gives the size; the read needs the seek back to 0.
        std::ifstream file(folder + "/brevolt_" + language + ".qm",
                           std::ios::binary | std::ios::ate);
        // A file that is missing, cannot be read whole or is no catalogue passes the turn to the
        // next language.
        if (!file) continue;
        // Read in one piece: byte by byte, reading it took over a quarter of a command's start.
        std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, file.tellg())),
                          '\0');
        file.seekg(0);
        if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) continue;
        if (auto catalogue = Catalogue::Read(std::move(bytes))) return catalogue;
    }
    return std::nullopt;
}

std::string TranslationsFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    // The prefix above bin/, or above libexec/brevolt/ for brevolt-calc-media: the first that
    // holds them.
    const std::filesystem::path prefix = program.parent_path().parent_path();
    // For /usr/bin the prefix is /usr; for /usr/libexec/brevolt it is /usr/libexec, and its parent
    // is the one that fits.
    for (const std::filesystem::path& tree : {prefix, prefix.parent_path()}) {
        const std::filesystem::path folder = tree / "share/brevolt/translations";
        if (std::filesystem::is_directory(folder, error)) return folder.string();
    }
    // With neither folder there, the first path is still returned, and FindCatalogue finds no file
    // in it.
    return (prefix / "share/brevolt/translations").string();
}

void UseDesktopCatalogue() {
    const std::string folder = TranslationsFolder();
    UseCatalogue(FindCatalogue(folder, MessageLanguages(&std::getenv)),
                 FindCatalogue(folder, {"en"}));
}

}  // namespace brevolt
