// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "text/Catalogue.h"
#include "text/Language.h"
#include "text/Tr.h"

namespace brevolt {
namespace {

std::string FixtureBytes() {
    std::ifstream file(BREVOLT_FIXTURE_QM, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Lookup {
    const char* context;
    const char* source;
    const char* comment;
    int n;
    std::optional<std::string> found;
};

TEST(Catalogue, FindsWhatLreleaseCompiled) {
    const std::optional<Catalogue> french = Catalogue::Read(FixtureBytes());
    ASSERT_TRUE(french);
    const std::vector<Lookup> lookups = {
        {"Sheet", "Video bitrate", "", -1, "Débit vidéo"},
        {"Other", "Video bitrate", "", -1, "Le débit de l’autre"},
        {"Sheet", "Discs: %1 × %2 MB", "", -1, "Disques : %1 × %2 MB"},
        {"Sheet", "Open", "Door", -1, "Ouvrir la porte"},
        // A use the file does not name finds the source marked for every use.
        {"Sheet", "Open", "Window", -1, "Ouvrir"},
        {"Sheet", "A clef 🎼", "", -1, "Une clé 🎼"},
        // French counts 0 and 1 as one.
        {"Sheet", "%n segments", "", 0, "%n segment"},
        {"Sheet", "%n segments", "", 1, "%n segment"},
        {"Sheet", "%n segments", "", 2, "%n segments"},
        {"Sheet", "%n segments", "", 1000000, "%n segments"},
        {"Sheet", "Not done yet", "", -1, std::nullopt},
        {"Sheet", "Nowhere", "", -1, std::nullopt},
        {"Elsewhere", "Video bitrate", "", -1, std::nullopt},
    };
    for (const Lookup& l : lookups)
        EXPECT_EQ(french->Find(l.context, l.source, l.comment, l.n), l.found)
            << l.context << " " << l.source << " " << l.comment << " " << l.n;
}

TEST(Catalogue, RefusesOrSurvivesBytesThatAreNotACompiledFile) {
    EXPECT_FALSE(Catalogue::Read(""));
    EXPECT_FALSE(Catalogue::Read("<?xml version=\"1.0\"?><TS/>"));
    // Every cut of a real file is refused or finds no text that the whole file does not give; a
    // cut at the plural rules is a file without them, so plural texts are not compared.
    const std::string whole = FixtureBytes();
    const std::optional<Catalogue> full = Catalogue::Read(whole);
    ASSERT_TRUE(full);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::optional<Catalogue> cut = Catalogue::Read(whole.substr(0, size));
        if (!cut) continue;
        for (const char* source : {"Video bitrate", "Open", "Discs: %1 × %2 MB"}) {
            const std::optional<std::string> found = cut->Find("Sheet", source);
            if (found) {
                EXPECT_EQ(found, full->Find("Sheet", source)) << size;
            }
        }
    }
}

TEST(Tr, ReadsTheInstalledCatalogueAndElseTheEnglish) {
    EXPECT_EQ(Tr("Sheet", "Video bitrate"), "Video bitrate");
    UseCatalogue(Catalogue::Read(FixtureBytes()));
    EXPECT_EQ(Tr("Sheet", "Video bitrate"), "Débit vidéo");
    EXPECT_EQ(Tr("Sheet", "Not done yet"), "Not done yet");
    {
        const EnglishTexts forScripts;
        EXPECT_EQ(Tr("Sheet", "Video bitrate"), "Video bitrate");
    }
    EXPECT_EQ(Tr("Sheet", "Video bitrate"), "Débit vidéo");
    // English's plural forms answer where the language has no text.
    UseCatalogue(std::nullopt, Catalogue::Read(FixtureBytes()));
    EXPECT_EQ(Fill(Tr("Sheet", "%n segments", nullptr, 1), {}, "1"), "1 segment");
    UseCatalogue(std::nullopt);
}

TEST(Fill, ReplacesNumberedArgumentsOnce) {
    // Each call spelled out: an argument list lives only as long as its call.
    EXPECT_EQ(Fill("Discs: %1 × %2 MB", {"2", "700"}), "Discs: 2 × 700 MB");
    EXPECT_EQ(Fill("%2 before %1", {"one", "two"}), "two before one");
    EXPECT_EQ(Fill("%1 holds %2", {"%2", "x"}), "%2 holds x");
    EXPECT_EQ(Fill("%n segments of %1 MB", {"1,400"}, "3"), "3 segments of 1,400 MB");
    EXPECT_EQ(Fill("100% of %1, %3 and %", {"a"}), "100% of a, %3 and %");
}

TEST(MessageLanguages, FollowTheDesktopAsGettextDoes) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::vector<std::string> languages;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
        {{{"LANG", "fr_CA.UTF-8@euro"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, {"es_ES", "es"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "de_AT.UTF-8"}}, {"de_AT", "de"}},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "fr:es_MX"}}, {"fr", "es_MX", "es", "en_GB", "en"}},
        // Under the C locale messages stay English, whatever LANGUAGE asks.
        {{{"LANGUAGE", "de"}}, {}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, {}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, {"de_DE", "de"}},
    };
    for (const Case& c : cases) {
        const auto getenv = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(MessageLanguages(getenv), c.languages)
            << (c.environment.empty() ? "" : c.environment.begin()->second);
    }
}

}  // namespace
}  // namespace brevolt
