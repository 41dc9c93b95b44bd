#include "cli/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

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
    return BadInput("--" + rule.name + " accepts " + rule.accepts + ", not " + Quoted(given));
}

Options::Options(const std::vector<std::string>& args, const std::vector<OptionRule>& rules)
    : rules_(rules) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h") {
            help = true;
            continue;
        }
        if (!arg.starts_with("--"))
            throw BadInput("unexpected argument " + Quoted(arg) + "; options start with --");
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
        if (name.empty())
            throw BadInput(Quoted(arg) + " names no option; the options are" + Known());
        if (std::ranges::find(Flags, name) != Flags.end()) {
            if (equals != std::string::npos) throw BadInput("--" + name + " takes no value");
            (name == "help" ? help : name == "value" ? value : json) = true;
            continue;
        }
        const bool flag = Rule(name).meta.empty();
        if (given_.contains(name)) throw BadInput("--" + name + " is given twice");
        if (flag) {
            if (equals != std::string::npos) throw BadInput("--" + name + " takes no value");
            given_[name] = "";
        } else if (equals != std::string::npos) {
            given_[name] = arg.substr(equals + 1);
        } else {
            if (i + 1 >= args.size()) throw BadInput("--" + name + " needs " + Rule(name).meta);
            given_[name] = args[++i];
        }
    }
}

const OptionRule& Options::Rule(const std::string& name) const {
    for (const OptionRule& rule : rules_)
        if (rule.name == name) return rule;
    throw BadInput("unknown option " + Quoted("--" + name) + "; the options are" + Known());
}

std::string Options::Known() const {
    std::string known;
    for (const OptionRule& rule : rules_) known += " --" + rule.name;
    for (const std::string& flag : Flags) known += " --" + flag;
    return known;
}

std::optional<std::string> Options::Text(const std::string& name) const {
    const auto found = given_.find(name);
    if (found == given_.end()) return std::nullopt;
    return found->second;
}

double Options::Number(const std::string& name, double fallback) const {
    const std::optional<std::string> text = Text(name);
    if (!text) return fallback;
    const std::optional<double> v = ParseNumber(*text);
    if (!v || !InRange(*v, Rule(name).range)) throw Refused(Rule(name), *text);
    return *v;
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
