// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevolt {

class Control;
class Form;

// The controls of a window that Alt and a letter reach, in tab order: its buttons, check boxes and
// option buttons, and the labels that name a field.
std::vector<Control*> MnemonicControls(const Form& form);

// The letter of each caption (given in tab order, UTF-8) that Alt types to reach its control, as
// the offset of the letter's first byte: the first letter of a word that no caption before it
// took, else any such letter; none when every letter of the caption is taken. A letter is taken
// in either case, and digits count as letters.
std::vector<std::optional<std::size_t>> ChooseMnemonics(const std::vector<std::string>& captions);

// The caption as Qt reads a mnemonic: every "&" doubled, so that it shows, and one "&" before the
// letter at `letter`.
std::string MarkMnemonic(std::string_view caption, std::optional<std::size_t> letter);

}  // namespace brevolt
