#include <clocale>
#include <iostream>

#include "cli/RunCalc.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "");
    const std::lconv* regional = std::localeconv();
    // A locale without a grouping separator (C, POSIX) groups as the windows do there.
    const brevolt::Separators separators{
        regional->decimal_point, *regional->thousands_sep != '\0' ? regional->thousands_sep : ","};
    return brevolt::cli::RunCalc({argv + 1, argv + argc}, separators, std::cout, std::cerr);
}
