// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Problem.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace brevolt {

// Writes a fault to standard error with its line breaks turned into spaces, and shortens a type's
// name to the bare class name.
void ReportProblem(std::string_view what) {
    std::string line(what);
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::cerr << "brevolt: " << line << std::endl;
}

std::string WindowName(std::type_index type) {
    std::string name = type.name();
#if __has_include(<cxxabi.h>)
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // When demangling fails, the name stays as type.name() gave it.
    if (status == 0 && readable) name = readable.get();
#endif
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace brevolt
