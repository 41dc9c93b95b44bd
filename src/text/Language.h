// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "text/Catalogue.h"

namespace brevolt {

// The languages the desktop asks messages in, most wanted first, as gettext reads them: the
// colon-separated LANGUAGE list, unless the locale (LC_ALL, else LC_MESSAGES, else LANG) is C or
// POSIX, where messages stay in English whatever LANGUAGE says. "de_DE.UTF-8" is asked as "de_DE"
// then "de".
std::vector<std::string> MessageLanguages(const std::function<const char*(const char*)>& getenv);

// The catalogue `brevolt_LANG.qm` in `folder` of the first language that has one.
std::optional<Catalogue> FindCatalogue(const std::string& folder,
                                       const std::vector<std::string>& languages);

// The folder the translations are installed in beside the running program: its
// `../share/brevolt/translations`, or `../../share/brevolt/translations` for a program installed
// a folder deeper (libexec/brevolt).
std::string TranslationsFolder();

// Reads every text of this process through the catalogue of the desktop's language, and
// English's plural forms.
void UseDesktopCatalogue();

}  // namespace brevolt
