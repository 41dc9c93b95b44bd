// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Catalogue.h"

#include <algorithm>
#include <array>

namespace brevolt {
namespace {

// Reads a compiled Qt translation file held in memory and looks up texts in it. Read checks the
// magic bytes and walks the tagged sections, keeping the ones it needs as views into the bytes the
// catalogue owns. Find turns a count into a plural form, then FindExactly searches the sorted
// hashes, follows an offset into the messages and compares the fields there, since different texts
// can share a hash. Numbers in the file are big-endian and the translations UTF-16, which is
// converted to UTF-8 on the way out.
constexpr std::array<unsigned char, 16> QmMagic = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                   0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The sections and message fields of a .qm file, as lrelease tags them.
enum Section : unsigned char { Hashes = 0x42, Messages = 0x69, PluralRules = 0x88 };
enum Field : unsigned char {
    End = 1,
    Translation = 3,
    Obsolete1 = 5,
    SourceText = 6,
    Context = 7,
    Comment = 8,
};

// The most significant byte comes first, whatever the machine's own order. There is no bounds
// check here: the caller makes sure that four bytes follow `at`.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The hash lrelease files a message under: ELF's, over the source and the comment.
std::uint32_t MessageHash(std::string_view source, std::string_view comment) {
    std::uint32_t h = 0;
    // The two texts are hashed as if joined, so "ab" with "c" and "a" with "bc" get the same hash;
    // FindExactly tells them apart by their fields.
    for (std::string_view part : {source, comment})
        for (const char c : part) {
            h = (h << 4) + static_cast<unsigned char>(c);
            const std::uint32_t g = h & 0xf0000000;
            // The top four bits are folded into bits 4 to 7 and then cleared, which keeps h within
            // 28 bits before the next shift.
            if (g != 0) h ^= g >> 24;
            h &= ~g;
        }
    // 0 is not used as a hash: an empty source without a comment is filed under 1.
    return h == 0 ? 1 : h;
}

// The lead byte tells the length and each byte after it carries six bits: U+00E9 becomes 0xc3
// (0xc0 | 3) and 0xa9 (0x80 | 0x29).
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3f));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

// lrelease stores translations as UTF-16, big-endian; a lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16Be(std::string_view bytes) {
    std::string out;
    // An odd byte at the end is left out, as it makes no whole unit.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint32_t unit =
            static_cast<unsigned char>(bytes[i]) << 8 | static_cast<unsigned char>(bytes[i + 1]);
        if (unit >= 0xd800 && unit < 0xdc00 && i + 3 < bytes.size()) {
            const std::uint32_t low = static_cast<unsigned char>(bytes[i + 2]) << 8 |
                                      static_cast<unsigned char>(bytes[i + 3]);
            if (low >= 0xdc00 && low < 0xe000) {
                // Each surrogate carries ten bits above 0x10000: d83d de00 gives 0x10000 + 0xf400
                // + 0x200 = U+1F600. The extra step of 2 passes the low surrogate.
                AppendUtf8(out, 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, unit >= 0xd800 && unit < 0xe000 ? 0xfffd : unit);
    }
    return out;
}

}  // namespace

std::optional<Catalogue> Catalogue::Read(std::string bytes) {
    if (bytes.size() < QmMagic.size() ||
        !std::equal(QmMagic.begin(), QmMagic.end(), bytes.begin(),
                    [](unsigned char m, char b) { return m == static_cast<unsigned char>(b); }))
        return std::nullopt;
    Catalogue catalogue(std::move(bytes));
    const std::string_view all = catalogue.bytes_;
    // A section is a tag byte, a length of four bytes and the content, so a header needs five
    // bytes. Sections with other tags are stepped over by their length.
    for (std::size_t at = QmMagic.size(); at + 5 <= all.size();) {
        const auto tag = static_cast<unsigned char>(all[at]);
        const std::uint32_t length = Read32(all, at + 1);
        at += 5;
        // Compared with what is left, which cannot wrap because the loop has made sure that the
        // header fits.
        if (length > all.size() - at) return std::nullopt;
        const std::string_view section = all.substr(at, length);
        if (tag == Hashes) catalogue.hashes_ = section;
        if (tag == Messages) catalogue.messages_ = section;
        if (tag == PluralRules) catalogue.plurals_ = section;
        at += length;
    }
    return catalogue;
}

std::optional<std::string> Catalogue::Find(std::string_view context, std::string_view source,
                                           std::string_view comment, int n) const {
    // A negative n means that there is no count and takes the first form.
    const std::uint32_t form = n >= 0 ? PluralForm(n) : 0;
    if (auto found = FindExactly(context, source, comment, form)) return found;
    // A source marked once for every use is found from any of them, as Qt's translator does.
    if (!comment.empty()) return FindExactly(context, source, {}, form);
    return std::nullopt;
}

std::optional<std::string> Catalogue::FindExactly(std::string_view context, std::string_view source,
                                                  std::string_view comment,
                                                  std::uint32_t form) const {
    const std::uint32_t hash = MessageHash(source, comment);
    // An entry is eight bytes: the hash, then the offset of its message.
    const std::size_t count = hashes_.size() / 8;
    // The first entry of the hash, by binary search: entries of one hash lie side by side.
    std::size_t low = 0;
    std::size_t high = count;
    // Ends with low at the first entry whose hash is not smaller. If the hash is absent, the loop
    // below stops at once.
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (Read32(hashes_, middle * 8) < hash)
            low = middle + 1;
        else
            high = middle;
    }
    for (std::size_t entry = low; entry < count && Read32(hashes_, entry * 8) == hash; ++entry) {
        std::size_t at = Read32(hashes_, entry * 8 + 4);
        std::optional<std::string_view> translation;
        std::uint32_t translations = 0;
        // A message matches until a field says otherwise, so a field it does not have rules
        // nothing out.
        bool matches = true;
        while (matches && at < messages_.size()) {
            const auto field = static_cast<unsigned char>(messages_[at++]);
            if (field == End) break;
            if (field == Obsolete1) {
                // This field has four bytes of content and no length, so it must be passed before
                // a length is read.
                at += 4;
                continue;
            }
            if (at + 4 > messages_.size()) return std::nullopt;
            const std::uint32_t length = Read32(messages_, at);
            at += 4;
            // A null translation is written with the length 0xffffffff: nothing follows it.
            const bool null = field == Translation && length == 0xffffffff;
            if (!null && length > messages_.size() - at) return std::nullopt;
            const std::string_view value = null ? std::string_view{} : messages_.substr(at, length);
            at += null ? 0 : length;
            switch (field) {
                case Translation:
                    // Null translations are counted too, so that the later forms keep their
                    // numbers: form 1 is the second Translation field even when the first is null.
                    if (translations++ == form && !null) translation = value;
                    break;
                case SourceText:
                    matches = value == source;
                    break;
                case Context:
                    matches = value == context;
                    break;
                case Comment:
                    matches = value == comment;
                    break;
                default:
                    // A field with an unknown tag rules the message out, and the search goes on
                    // with the next entry of the hash.
                    matches = false;
            }
        }
        // Decided only after the fields are read, as a translation counts only if the source,
        // context and comment agree too.
        if (matches && translation) return Utf8FromUtf16Be(*translation);
    }
    return std::nullopt;
}

// Runs the plural rules lrelease compiled for the language: the form of the first rule that holds
// for n, or the one after the last rule when none does.
std::uint32_t Catalogue::PluralForm(int n) const {
    // The low three bits of a code choose the comparison, Not reverses it, and the Mod and Lead
    // bits change n first. The bytes 0x11 0x01 ask whether n % 10 is 1, which holds for 21.
    enum : unsigned char {
        Equal = 0x01,
        Less = 0x02,
        LessOrEqual = 0x03,
        Between = 0x04,
        OperatorMask = 0x07,
        Not = 0x08,
        Mod10 = 0x10,
        Mod100 = 0x20,
        Lead1000 = 0x40,
        And = 0xfd,
        Or = 0xfe,
        NewRule = 0xff,
    };
    const std::string_view rules = plurals_;
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(rules[i]); };
    std::uint32_t form = 0;
    std::size_t i = 0;
    while (i < rules.size()) {
        // And binds tighter than Or: the innermost loop joins comparisons with And, the loop
        // around it joins those groups with Or.
        bool anyOr = false;
        for (;;) {
            bool all = true;
            for (;;) {
                if (i + 2 > rules.size()) return 0;
                const unsigned char code = at(i++);
                // Each comparison starts again from n. Lead1000 leaves the leading digits: 12345
                // becomes 12.
                int left = n;
                if (code & Mod10)
                    left %= 10;
                else if (code & Mod100)
                    left %= 100;
                else if (code & Lead1000)
                    while (left >= 1000) left /= 1000;
                const int right = at(i++);
                bool holds = false;
                switch (code & OperatorMask) {
                    case Equal:
                        holds = left == right;
                        break;
                    case Less:
                        holds = left < right;
                        break;
                    case LessOrEqual:
                        holds = left <= right;
                        break;
                    case Between:
                        if (i >= rules.size()) return 0;
                        holds = left >= right && left <= at(i++);
                        break;
                    default:
                        return 0;
                }
                all = all && (code & Not ? !holds : holds);
                if (i == rules.size() || at(i) != And) break;
                ++i;
            }
            anyOr = anyOr || all;
            if (i == rules.size() || at(i) != Or) break;
            ++i;
        }
        if (anyOr) return form;
        ++form;
        if (i == rules.size() || at(i) != NewRule) return form;
        ++i;
    }
    return form;
}

}  // namespace brevolt
