// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes against the invariants the calculators rely on: no crash, the strict reader and
// its predicate agree, the field guards leave a number or nothing, the general text reads back
// as the value rounded to 15 digits.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "numtext/DivideDownToLimit.h"
#include "numtext/FieldGuards.h"
#include "numtext/FormatPattern.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "numtext/TextToNumber.h"

namespace {

using namespace brevolt;

// Cuts each fuzzer input into a choice of separators, two doubles and a text, and stops the
// process as soon as a number helper breaks a relation it must keep. The entry point takes the
// doubles off the front of the input, and what is left becomes the text. The value then goes
// through the writing and reading checks, value and limit together through the limit check, and
// the text through the strict reader and the field guards.
void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// Moves the caller's pointer and size past the bytes it takes. With fewer than eight bytes left it
// gives 0 and takes nothing: of 12 bytes the first call uses 8, the second returns 0, and 4 remain
// for the text. Every bit pattern can come out, NaN and infinity included.
double TakeDouble(const std::uint8_t*& data, std::size_t& size) {
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    return value;
}

void CheckText(const std::string& text, const Separators& separators) {
    const auto strict = TextToNumber(text, separators);
    Require(IsNumberText(text, separators) == strict.has_value());
    Require(!strict || std::isfinite(*strict));

    std::string cleaned = text;
    CleanNumberText(cleaned, separators);
    Require(cleaned.empty() || IsNumberText(cleaned, separators));
    // The guards run in this order because AbsNumberText gets a text already known to be empty or
    // a number, and the next check reads its result back as one.
    AbsNumberText(cleaned, separators);
    Require(cleaned.empty() || *TextToNumber(cleaned, separators) >= 0);
}

void CheckValue(double value, const Separators& separators) {
    if (!std::isfinite(value)) return;
    const std::string text = NumberText(value, separators);
    const auto back = TextToNumber(text, separators);
    Require(back.has_value());
    Require(NumberText(*back, separators) == text);
    // Rounding to 15 digits moves a value by at most 5 parts in 1E+15, within the relative term.
    // Near the smallest denormals that term underflows to zero, so the small absolute term carries
    // the check there.
    Require(std::fabs(*back - value) <= std::fabs(value) * 1e-14 + 1e-320);
    Require(RoundTo15Digits(value) == *back);
    for (const char* pattern : {"#", "#0.###", "00.00", "#.#", "#.#####", "#.######"}) {
        const std::string laid = FormatPattern(value, pattern, separators);
        // These letters occur in "inf" and "nan" and in none of the patterns, so finding one means
        // a finite value was laid out as something other than digits.
        Require(laid.find_first_of("infa") == std::string::npos);
    }
}

// Only the limit is filtered; the value may be NaN or infinite. A comparison with NaN is false, so
// the helper has to turn even that into a number no greater than the limit, which may be 0.
void CheckLimit(double value, double limit, const Separators& separators) {
    if (!std::isfinite(limit)) return;
    limit = std::fabs(limit);
    DivideDownToLimit(value, limit, separators);
    Require(value <= limit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Separators separators = (data[0] & 1) ? Separators{",", "."} : Separators{};
    ++data;
    --size;
    const double value = TakeDouble(data, size);
    const double limit = TakeDouble(data, size);
    CheckValue(value, separators);
    CheckLimit(value, limit, separators);
    CheckText(std::string(reinterpret_cast<const char*>(data), size), separators);
    return 0;
}
