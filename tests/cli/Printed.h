// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "Locales.h"
#include "cli/RunCalc.h"

namespace brevolt::test {

// What one run of brevolt-calc printed, and its status.
struct Printed {
    int status;
    std::string out;
    std::string err;
};

// brevolt-calc run in this process on the arguments, as under the separators given, reading
// media files through `media`.
inline Printed Calc(const std::vector<std::string>& args, const Separators& separators = Reference,
                    const cli::MediaReader& media = cli::WithoutMedia()) {
    std::ostringstream out, err;
    const int status = cli::RunCalc(args, separators, out, err, media);
    return {status, out.str(), err.str()};
}

}  // namespace brevolt::test
