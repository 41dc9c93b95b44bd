#pragma once

#include <string>

namespace brevolt {

// The AVI interleave overhead in KB per second for an interleave option and the value of its box:
// 24 bytes for every interleave point. Option 0 counts no interleaving.
double CalcInterlOverhead(int mode, double boxValue);

// The caption of a calculator's Interleaving indicator: "ON" when an overhead is counted.
std::string InterleavingWord(double overhead);

}  // namespace brevolt
