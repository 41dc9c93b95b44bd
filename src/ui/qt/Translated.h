// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "text/Tr.h"

namespace brevolt {

// A text of the binding in the user's language, as Qt draws it; %1 … are filled by QString::arg.
inline QString Translated(const char* context, const char* source) {
    return QString::fromStdString(Tr(context, source));
}

}  // namespace brevolt
