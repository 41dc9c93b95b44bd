// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Mnemonics.h"

#include <algorithm>
#include <set>

#include "ui/Form.h"

namespace brevolt {
namespace {

// One character of a UTF-8 text: where it starts and what it is. A byte that starts no valid
// sequence stands for itself, and is no letter.
struct Character {
    std::size_t offset;
    char32_t code;
};

// Decodes the text in one pass: the first byte gives the length and the top bits of the code, and
// each following byte adds six bits. For "Ä", bytes C3 84, the first gives 3 and the second makes
// it 3 * 64 + 4 = 0xC4.
std::vector<Character> Characters(std::string_view text) {
    std::vector<Character> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        // The length above is only a guess for bytes that cannot start a sequence: 0x80 to 0xBF
        // continue one, 0xC0 and 0xC1 would start overlong forms, and those past 0xF4 lie beyond
        // Unicode.
        bool valid = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4);
        for (int k = 1; valid && k < length; ++k) {
            const std::size_t at = i + static_cast<std::size_t>(k);
            // The bounds test comes first, so a sequence cut off by the end of the text is invalid
            // and nothing past it is read.
            valid = at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
            if (valid) code = code << 6 | (static_cast<unsigned char>(text[at]) & 0x3F);
        }
        if (!valid) {
            characters.push_back({i, 0xFFFD});
            // Only the one byte is skipped, since the next may start a valid character.
            ++i;
            continue;
        }
        characters.push_back({i, code});
        i += static_cast<std::size_t>(length);
    }
    return characters;
}

// Letters of the Latin, Greek and Cyrillic alphabets, and digits: what a keyboard of the
// languages we are translated into types with one key.
bool IsLetter(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
        return true;
    // The multiplication and division signs sit among the accented Latin letters.
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    // 0x387 is the Greek raised dot, a punctuation mark.
    if (c >= 0x386 && c <= 0x3FF) return c != 0x387;
    return c >= 0x400 && c <= 0x4FF;
}

// The small letter of a capital, so that "A" and "a", "Ä" and "ä" are one key.
char32_t Folded(char32_t c) {
    const bool odd = c % 2 == 1;
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // Capitals and small letters alternate here, with the capital on the even code: 0x100 becomes
    // 0x101, and 0x101 stays.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return odd ? c : c + 1;
    // In these ranges the capital has the odd code: 0x179 becomes 0x17A.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return odd ? c + 1 : c;
    // The small "ÿ" lies back in Latin-1, away from its capital.
    if (c == 0x178) return 0xFF;
    if (c >= 0x391 && c <= 0x3AB) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    // The Cyrillic capitals before "А" lie 0x50 below their small letters: "Ё", 0x401, becomes
    // 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

// An apostrophe inside a word ("Quindel's") starts no word after it.
bool IsApostrophe(char32_t c) { return c == U'\'' || c == 0x2019; }

struct Letter {
    std::size_t offset;
    char32_t key;
    bool startsWord;
};

// Keeps the folded key to compare letters by and the byte offset to mark the caption at, as the
// two cannot be derived from each other later.
std::vector<Letter> Letters(std::string_view caption) {
    std::vector<Letter> letters;
    bool inWord = false;
    for (const Character& c : Characters(caption)) {
        if (IsLetter(c.code)) {
            letters.push_back({c.offset, Folded(c.code), !inWord});
            inWord = true;
        } else if (!(inWord && IsApostrophe(c.code))) {
            inWord = false;
        }
    }
    return letters;
}

}  // namespace

std::vector<Control*> MnemonicControls(const Form& form) {
    std::vector<Control*> controls;
    for (Control* control : form.Controls()) {
        // A label counts only when some control's Label points to it; a label that names no field
        // has nothing for Alt to reach.
        const auto names = [control](const Control* other) { return other->Label == control; };
        const bool keyed = control->Kind == ControlKind::Button ||
                           control->Kind == ControlKind::CheckBox ||
                           control->Kind == ControlKind::OptionButton ||
                           (control->Kind == ControlKind::Label &&
                            std::any_of(form.Controls().begin(), form.Controls().end(), names));
        if (keyed) controls.push_back(control);
    }
    return controls;
}

// Earlier captions choose first and are never revised. For "Copy", "Close" and "Clear" the keys
// are c, l and e: "Close" finds its only word start taken and falls back to its first free letter,
// and "Clear" finds both c and l taken.
std::vector<std::optional<std::size_t>> ChooseMnemonics(const std::vector<std::string>& captions) {
    std::set<char32_t> taken;
    std::vector<std::optional<std::size_t>> chosen;
    for (const std::string& caption : captions) {
        const std::vector<Letter> letters = Letters(caption);
        const auto free = [&taken](const Letter& l) { return !taken.contains(l.key); };
        auto letter = std::find_if(letters.begin(), letters.end(),
                                   [&free](const Letter& l) { return l.startsWord && free(l); });
        if (letter == letters.end()) letter = std::find_if(letters.begin(), letters.end(), free);
        if (letter == letters.end()) {
            // The empty entry keeps the result in step with the captions, one for one.
            chosen.emplace_back();
            continue;
        }
        taken.insert(letter->key);
        chosen.emplace_back(letter->offset);
    }
    return chosen;
}

// With the letter at offset 2, "R&D" becomes "R&&&D": the first two show as one "&" and the third
// marks the D.
std::string MarkMnemonic(std::string_view caption, std::optional<std::size_t> letter) {
    std::string marked;
    marked.reserve(caption.size() + 4);
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (letter && i == *letter) marked += '&';
        if (caption[i] == '&') marked += '&';
        marked += caption[i];
    }
    return marked;
}

}  // namespace brevolt
