// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace brevolt {

// A fault the program survives, said on standard error in one line, so that it leaves a trace.
void ReportProblem(std::string_view what);

// A window's class name without its namespace ("MainProg"), for those lines.
std::string WindowName(std::type_index type);

}  // namespace brevolt
