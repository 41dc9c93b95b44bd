// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsValue.h"

#include <charconv>
#include <cstddef>
#include <system_error>

#include "numtext/NumberText.h"
#include "numtext/Separators.h"

namespace brevolt {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// Power of ten of the first significant digit, without the exponent part; the digits must hold a
// nonzero one. Only its sign matters: it tells a value too small for a real from one too large.
long long LeadingPower(std::string_view wholeDigits, std::string_view fractionDigits) {
    for (std::size_t k = 0; k < wholeDigits.size(); ++k) {
        if (wholeDigits[k] != '0') return static_cast<long long>(wholeDigits.size() - k) - 1;
    }
    for (std::size_t k = 0; k < fractionDigits.size(); ++k) {
        if (fractionDigits[k] != '0') return -static_cast<long long>(k) - 1;
    }
    return 0;
}

// Exponent digits, saturated far beyond any power of ten that a real can hold.
long long ExponentValue(std::string_view digits, bool negative) {
    constexpr long long Saturation = 1'000'000'000;
    long long value = 0;
    for (char c : digits) {
        if (value < Saturation) value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Rounded to 15 digits, the reals nearest the largest one would pass it and no longer be reals;
// they are written as the largest 15-digit number below it.
constexpr std::string_view Largest15Digits = "1.79769313486231E+308";

}  // namespace

std::optional<double> ParseSettingsValue(std::string_view text) {
    text = TrimBlanks(text);
    std::size_t at = 0;
    const bool plus = at < text.size() && text[at] == '+';
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t wholeStart = at;
    at = SkipDigits(text, at);
    const std::string_view whole = text.substr(wholeStart, at - wholeStart);
    std::string_view fraction;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = ++at;
        at = SkipDigits(text, at);
        fraction = text.substr(fractionStart, at - fractionStart);
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;
    long long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool negativeExponent = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponentStart = at;
        at = SkipDigits(text, at);
        if (at == exponentStart) return std::nullopt;
        exponent = ExponentValue(text.substr(exponentStart, at - exponentStart), negativeExponent);
    }
    if (at != text.size()) return std::nullopt;

    // from_chars takes a leading "-" but not a "+".
    const char* first = text.data() + (plus ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // A value too small for a real reads as 0, as its nearest real; a too large one is no
        // value at all.
        if (LeadingPower(whole, fraction) + exponent < 0) return 0.0;
        return std::nullopt;
    }
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string SettingsRealText(double value) {
    // The default separators put "." before the fraction.
    std::string text = NumberText(value, Separators{});
    if (!ParseSettingsValue(text)) text = (value < 0 ? "-" : "") + std::string(Largest15Digits);
    return text;
}

}  // namespace brevolt
