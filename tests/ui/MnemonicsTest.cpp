// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "ui/Form.h"
#include "ui/Mnemonics.h"
#include "ui/WindowRegistry.h"

namespace brevolt {
namespace {

using Letters = std::vector<std::optional<std::size_t>>;
// In the expected letters: this caption gets none.
constexpr std::nullopt_t None = std::nullopt;

// One set of captions and the letters expected for it. Both lists run in parallel, so they need
// the same length. The name becomes part of the test's name, so it has to be unique in the suite
// and made of letters and digits.
struct Choice {
    const char* name;
    std::vector<std::string> captions;  // in tab order
    Letters letters;                    // byte offsets into each caption
};

class ChoosingMnemonics : public testing::TestWithParam<Choice> {};

// The captions are chosen for together, as a letter given to one is no longer free for those after
// it.
TEST_P(ChoosingMnemonics, TakesAFreeFirstLetterOfAWordElseAnyFreeLetter) {
    EXPECT_EQ(ChooseMnemonics(GetParam().captions), GetParam().letters);
}

// Earlier captions choose first. V, H and A are taken when "AVI Splitting Calc" comes, so it gets
// the S at 4. In "Save Settings" both words start with the taken S and the a is taken too, which
// leaves the v at 2. Offsets count bytes: the ü of "über" is taken by "Übernehmen" and two bytes
// long, so the b is at 2. "ko" finds k and o taken and gets none.
INSTANTIATE_TEST_SUITE_P(
    Captions, ChoosingMnemonics,
    testing::Values(
        Choice{"FirstLettersOfWords",
               {"Video Bitrate Calc", "HD Space Calc", "Audio Bitrate Calc", "AVI Splitting Calc"},
               {0, 0, 0, 4}},
        Choice{"AnyLetterWhenTheWordsStartsAreTaken",
               {"About...", "Audio", "Save", "Save Settings"},
               {0, 1, 0, 2}},
        Choice{"CapitalAndSmallAreOneLetter", {"Time (ms)", "time code"}, {0, 5}},
        Choice{"GermanUmlautsAreLettersOfTwoBytes",
               {"Übernehmen", "über", "Gut", "Rot", "Größe", "Öse"},
               {0, 2, 0, 0, 2, 2}},
        Choice{"FrenchAccents", {"Échelle", "écran"}, {0, 2}},
        Choice{
            "ACaptionWhoseLettersAreAllTakenHasNone", {"OK", "Ok", "ko", "Kopf"}, {0, 1, None, 2}},
        Choice{"AnAmpersandIsNoLetter", {"& Co", "Save & Exit"}, {2, 0}},
        Choice{"DigitsCountAsLetters", {"2", "3", "#1", "#2", "#3"}, {0, 0, 1, None, None}},
        Choice{"AnApostropheStartsNoWord", {"Quit", "Quindel's"}, {0, 1}},
        Choice{"ACaptionWithoutLettersHasNone", {"", " : ", "OK"}, {None, None, 0}}),
    [](const testing::TestParamInfo<Choice>& choice) { return choice.param.name; });

// In Qt a single & marks the letter after it and && shows one ampersand. The offset counts in the
// caption before any doubling: in "& Co" the C is at 2, though in the marked text "&& &Co" it has
// moved on to 4.
TEST(MarkingAMnemonic, DoublesEveryAmpersandAndMarksTheLetterWithOne) {
    const struct {
        const char* caption;
        std::optional<std::size_t> letter;
        const char* marked;
    } cases[] = {
        {"Öffnen", 0, "&Öffnen"}, {"über", 2, "ü&ber"},  {"Save & Exit", 0, "&Save && Exit"},
        {"& Co", 2, "&& &Co"},    {"a&b", None, "a&&b"}, {"OK", None, "OK"},
    };
    for (const auto& c : cases) EXPECT_EQ(MarkMnemonic(c.caption, c.letter), c.marked) << c.caption;
}

// One control of each kind, a caption that names a field and one that does not.
struct Keyed : Form {
    explicit Keyed(WindowRegistry& registry) : Form(registry, "Keyed", "Keyed", 100, 100) {
        Field.Label = &FieldCaption;
    }
    Frame Box{*this, "Box", {}, "Box"};
    Label Note{*this, "Note", {}, "Note"};
    Label FieldCaption{*this, "FieldCaption", {}, "Length:", &Box};
    TextBox Field{*this, "Field", {}, "", &Box};
    Button Go{*this, "Go", {}, "Go"};
    CheckBox Toggle{*this, "Toggle", {}, "Toggle"};
    OptionArray Choice{*this, "Choice", {{}, {}}, {"One", "Two"}};
    Shape Rule{*this, "Rule", {}, {}, 1};
};

// Left out are the frame, the label that names no field, the line and the text box itself, whose
// letter is in its caption. The rest come in the order in which Keyed declares them.
TEST(MnemonicControls, AreTheButtonsCheckBoxesOptionsAndFieldCaptionsInTabOrder) {
    test::FakeHost host;
    WindowRegistry windows{host};
    const Keyed form{windows};
    std::vector<std::string> names;
    // An Index of 0 or more marks a member of an array; it is appended so that the two options can
    // be told apart, as Choice0 and Choice1.
    for (const Control* control : MnemonicControls(form))
        names.push_back(control->Name +
                        (control->Index >= 0 ? std::to_string(control->Index) : ""));
    EXPECT_EQ(names,
              (std::vector<std::string>{"FieldCaption", "Go", "Toggle", "Choice0", "Choice1"}));
}

}  // namespace
}  // namespace brevolt
