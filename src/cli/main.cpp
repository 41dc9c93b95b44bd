// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
#include <iostream>
#include <string_view>

#include "cli/MediaReader.h"
#include "cli/RunCalc.h"
#include "text/Language.h"

namespace {

// The C library names no grouping separator in the C and POSIX locales; Qt groups them with the
// reference setting's, and the command groups as the windows do.
bool IsCLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

}  // namespace

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "");
    brevolt::UseDesktopCatalogue();
    const std::lconv* regional = std::localeconv();
    const brevolt::Separators separators =
        IsCLocale(std::setlocale(LC_NUMERIC, nullptr))
            ? brevolt::Separators{}
            : brevolt::RegionalSeparators(regional->decimal_point, regional->thousands_sep);
    const auto media = brevolt::cli::ProgramMediaReader(argv);
    return brevolt::cli::RunCalc({argv + 1, argv + argc}, separators, std::cout, std::cerr, *media);
}
