// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "text/Tr.h"

namespace brevolt::cli {
namespace {

const std::vector<std::string> Flags = {"help", "value", "json"};

std::string Escape(const char* format, unsigned code) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), format, code);
    return text.data();
}

// The length of the well-formed UTF-8 character that starts the text (lead byte 0x80 or more), or
// 0 when it is none.
std::size_t Utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xf0 && lead <= 0xf4 ? 4
                               : lead >= 0xe0               ? 3
                               : lead >= 0xc2               ? 2
                                                            : 0;
    if (length == 0 || length > text.size() || lead > 0xf4) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xc0) != 0x80) return 0;
    }
    return length;
}

BadInput TakesNoValue(const std::string& name) {
    return BadInput(Fill(Tr("CalcOptions", "%1 takes no value"), {"--" + name}));
}

}  // namespace

bool InRange(double v, const Range& r) {
    if (r.aboveMin ? !(v > r.min) : !(v >= r.min)) return false;
    if (v > r.max) return false;
    return !r.whole || std::floor(v) == v;
}

std::string Quoted(std::string_view argument) {
    std::string out = "'";
    for (std::size_t i = 0; i < argument.size(); ++i) {
        const auto byte = static_cast<unsigned char>(argument[i]);
        const auto next = i + 1 < argument.size() ? static_cast<unsigned char>(argument[i + 1]) : 0;
        const std::size_t length = byte < 0x80 ? 1 : Utf8Length(argument.substr(i));
        if (byte < 0x20 || byte == 0x7f || length == 0) {
            // A byte that is no character of UTF-8 is shown as a byte: a terminal of another
            // encoding would read 0x9b as the start of a sequence.
            out += Escape("\\x%02x", byte);
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            // U+0080 to U+009F in UTF-8: terminals read U+009B as the start of a sequence.
            out += Escape("\\u%04x", next);
            ++i;
        } else if (byte == '\\') {
            out += "\\\\";
        } else {
            out.append(argument.substr(i, length));
            i += length - 1;
        }
    }
    return out + "'";
}

BadInput Refused(const OptionRule& rule, const std::string& given) {
    //: %1 is the option, %2 what it accepts, %3 the value given, quoted.
    return BadInput(Fill(Tr("CalcOptions", "%1 accepts %2, not %3"),
                         {"--" + rule.name, rule.accepts, Quoted(given)}));
}

BadInput ExcludingEachOther(const std::vector<std::string>& names) {
    if (names.size() == 2)
        return BadInput(Fill(Tr("CalcOptions", "%1 and %2 exclude each other; give one"),
                             {names[0], names[1]}));
    return BadInput(Fill(Tr("CalcOptions", "%1, %2 and %3 exclude each other; give one"),
                         {names[0], names[1], names[2]}));
}

Options::Options(const std::vector<std::string>& args, const std::vector<OptionRule>& rules,
                 bool severalFiles)
    : rules_(rules) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h") {
            help = true;
            continue;
        }
        if (!arg.starts_with("--"))
            throw BadInput(Fill(Tr("CalcOptions", "unexpected argument %1; options start with %2"),
                                {Quoted(arg), "--"}));
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
        if (name.empty())
            throw BadInput(Fill(Tr("CalcOptions", "%1 names no option; the options are %2"),
                                {Quoted(arg), Known()}));
        if (name == "from") {
            if (from && !severalFiles)
                throw BadInput(Fill(Tr("CalcOptions", "%1 is given twice"), {"--from"}));
            if (equals != std::string::npos) {
                fromAll.push_back(arg.substr(equals + 1));
            } else {
                //: %1 is the option, %2 what its value stands for, as the help names it ("MIN").
                if (i + 1 >= args.size())
                    throw BadInput(Fill(Tr("CalcOptions", "%1 needs %2"), {"--from", FileMeta()}));
                fromAll.push_back(args[++i]);
            }
            from = fromAll.front();
            continue;
        }
        if (std::ranges::find(Flags, name) != Flags.end()) {
            if (equals != std::string::npos) throw TakesNoValue(name);
            (name == "help" ? help : name == "value" ? value : json) = true;
            continue;
        }
        const bool flag = Rule(name).meta.empty();
        if (given_.contains(name) && !Rule(name).repeats)
            throw BadInput(Fill(Tr("CalcOptions", "%1 is given twice"), {"--" + name}));
        if (flag) {
            if (equals != std::string::npos) throw TakesNoValue(name);
            given_[name] = "";
        } else if (equals != std::string::npos) {
            repeated_[name].push_back(arg.substr(equals + 1));
        } else {
            //: %1 is the option, %2 what its value stands for, as the help names it ("MIN").
            if (i + 1 >= args.size())
                throw BadInput(
                    Fill(Tr("CalcOptions", "%1 needs %2"), {"--" + name, Rule(name).meta}));
            repeated_[name].push_back(args[++i]);
        }
        if (!flag) given_.try_emplace(name, repeated_[name].front());
    }
}

const OptionRule& Options::Rule(const std::string& name) const {
    for (const OptionRule& rule : rules_)
        if (rule.name == name) return rule;
    throw BadInput(Fill(Tr("CalcOptions", "unknown option %1; the options are %2"),
                        {Quoted("--" + name), Known()}));
}

std::string Options::Known() const {
    std::string known;
    for (const OptionRule& rule : rules_) known += (known.empty() ? "--" : " --") + rule.name;
    for (const std::string& flag : Flags) known += " --" + flag;
    return known;
}

std::optional<std::string> Options::Text(const std::string& name) const {
    const auto found = given_.find(name);
    if (found == given_.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> Options::Texts(const std::string& name) const {
    const auto found = repeated_.find(name);
    if (found == repeated_.end()) return {};
    return found->second;
}

void Options::Supply(const std::string& name, std::string text) {
    if (given_.contains(name)) return;
    given_[name] = std::move(text);
    supplied_.insert(name);
}

double Options::Number(const std::string& name, double fallback) const {
    const std::optional<std::string> text = Text(name);
    if (!text) return fallback;
    const std::optional<double> v = ParseNumber(*text);
    if (v && InRange(*v, Rule(name).range)) return *v;
    if (!supplied_.contains(name)) throw Refused(Rule(name), *text);
    //: %1 is the option, %2 what it accepts, %3 the value the file gives, %4 the file, quoted.
    throw BadInput(Fill(Tr("CalcOptions", "%1 accepts %2, not the %3 that %4 gives"),
                        {"--" + name, Rule(name).accepts, *text, Quoted(from.value_or(""))}));
}

std::string FileMeta() {
    //: What the value of --from stands for in the help: a file.
    return Tr("CalcOptions", "FILE");
}

std::optional<double> ParseNumber(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, v);
    // from_chars also reads "inf" and "nan", which are no one's size or length.
    if (error != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace brevolt::cli
