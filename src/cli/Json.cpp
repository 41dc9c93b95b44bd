// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Json.h"

#include <charconv>
#include <cstdio>

#include "numtext/Finite.h"

namespace brevolt::cli {
namespace {

// Escapes the quote, the backslash and the control characters below 0x20, and adds the surrounding
// quotes. Bytes from 0x80 up pass unchanged, so UTF-8 text stays as it is.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// The shortest text that reads back as the same real. JSON has no infinity: like every field of
// the program, an overflow shows as the largest real.
std::string Number(double value) {
    char text[32];
    // The end pointer marks where the text stops, because to_chars adds no null.
    const auto end = std::to_chars(text, text + sizeof text, Finite(value)).ptr;
    return std::string(text, end);
}

std::string Value(const std::variant<double, std::string>& value) {
    // The type held decides the form: a real 90 is written as 90, a text "90" keeps its quotes.
    if (const double* number = std::get_if<double>(&value)) return Number(*number);
    return Quoted(std::get<std::string>(value));
}

template <class T, class F>
std::string Object(const std::vector<std::pair<std::string, T>>& members, F write) {
    // Members are written in the order of the vector, and a name that occurs twice is written
    // twice. No members give {}.
    std::string out = "{";
    for (std::size_t i = 0; i < members.size(); ++i)
        out += (i ? ", " : "") + Quoted(members[i].first) + ": " + write(members[i].second);
    return out + "}";
}

std::string Sheet(const WorkingSheet& sheet) {
    const auto line = [](const SheetLine& l) {
        return "{\"quantity\": " + Quoted(l.quantity) + ", \"value\": " + Quoted(l.value) +
               ", \"unit\": " + Quoted(l.unit) + ", \"number\": " + Number(l.number) + "}";
    };
    const auto part = [](const SheetPart& p) {
        return "{\"name\": " + Quoted(p.name) + ", \"amount\": " + Number(p.amount) +
               ", \"value\": " + Quoted(p.value) + "}";
    };
    return "{\"title\": " + Quoted(sheet.title) + ", \"lines\": " + JsonArray(sheet.lines, line) +
           ", \"shownAs\": " + Quoted(sheet.shownAs) + ", \"reason\": " + Quoted(sheet.reason) +
           ", \"parts\": " + JsonArray(sheet.parts, part) +
           ", \"partsUnit\": " + Quoted(sheet.partsUnit) + ", \"whole\": " + part(sheet.whole) +
           ", \"units\": " + Quoted(sheet.units) + "}";
}

std::string FileCutJson(const FileCut& cut) {
    return "{\"frame\": " + std::to_string(cut.frame) + ", \"seconds\": " + Number(cut.seconds) +
           ", \"segmentBytes\": " + std::to_string(cut.segmentBytes) + "}";
}

}  // namespace

std::string OutcomeJson(const std::string& command, const Outcome& o) {
    std::string json = "{\"command\": " + Quoted(command) +
                       ",\n \"inputs\": " + Object(o.inputs, Value) +
                       ",\n \"results\": " + Object(o.results, Number) +
                       ",\n \"shown\": " + Object(o.shown, Quoted) +
                       ",\n \"sheets\": " + JsonArray(o.sheets, Sheet);
    if (o.fileCuts) json += ",\n \"fileCuts\": " + JsonArray(*o.fileCuts, FileCutJson);
    const auto item = [](const std::vector<std::pair<std::string, double>>& results) {
        return Object(results, Number);
    };
    if (o.items) json += ",\n \"" + o.itemsKey + "\": " + JsonArray(*o.items, item);
    return json + "}\n";
}

// Gives other files the same escaping as OutcomeJson; the text comes back with its quotes, ready
// to be placed.
std::string JsonText(const std::string& text) { return Quoted(text); }

std::string JsonNumber(double value) { return Number(value); }

}  // namespace brevolt::cli
