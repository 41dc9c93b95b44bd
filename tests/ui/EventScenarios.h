// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace brevolt::test {

// What a person does, step by step. The same table drives the test driver of the form models and
// the real widgets, so that the driver cannot drift from the order the binding delivers.
enum class Action {
    Type,       // the text's characters, typed into the focused field
    Backspace,  // into the focused field
    OtherKey,   // a key without a character (Left) in the focused field
    Tab,        // to the control named
    Press,      // the mouse pressed and released in the field named
    Click,      // the button or check box named
    Choose,     // the option of `Choice` whose index is the text
    ArrowDown,  // in the focused list: its next item is picked
    Paste,      // the text, pasted at the end of the focused field from its context menu
    PasteKeys,  // the text, pasted at the end of the focused field by Ctrl+V
};

struct Step {
    Action action;
    std::string argument = {};
};

struct EventScenario {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> events;  // what the Probe's handlers saw, in order
    std::string firstText = "12";     // what First holds at the end
};

// Names each parameterised case after its scenario.
struct ScenarioName {
    template <class Info>
    std::string operator()(const Info& scenario) const {
        return scenario.param.name;
    }
};

// Each starts with the Probe open and First focused by a press in it.
inline const std::vector<EventScenario>& EventScenarios() {
    static const std::vector<EventScenario> scenarios = {
        {"KeyPressSeesTheTextBeforeTheKeyAndKeyUpTheTextAfter",
         {{Action::Type, "3"}, {Action::Backspace}},
         {"First.KeyPress 12", "First.KeyUp 123", "First.KeyPress 123", "First.KeyUp 12"}},
        {"AKeyWithoutACharacterOnlyRaisesKeyUp",
         {{Action::OtherKey}, {Action::OtherKey}},
         {"First.KeyUp 12", "First.KeyUp 12"}},
        {"TabMovesTheFocusAndTheNewFieldSeesTheKeyUp",
         {{Action::Tab, "Second"}},
         {"First.LostFocus 12", "Second.GotFocus ", "Second.KeyUp "}},
        {"APressInAnotherFieldMovesTheFocusFirst",
         {{Action::Press, "Second"}, {Action::Press, "Second"}},
         {"First.LostFocus 12", "Second.GotFocus ", "Second.MouseDown ", "Second.MouseUp ",
          "Second.MouseDown ", "Second.MouseUp "}},
        {"ButtonsAndTheCheckBoxRaiseClick",
         {{Action::Click, "Go"}, {Action::Click, "Toggle"}, {Action::Click, "Toggle"}},
         {"First.LostFocus 12", "Go.Click Go", "Toggle.Click Toggle1", "Toggle.Click Toggle0"}},
        {"AnOptionIsSelectedBeforeItsClickRuns",
         {{Action::Choose, "1"}, {Action::Choose, "0"}},
         {"First.LostFocus 12", "Choice(1).Click 01", "Choice(0).Click 10"}},
        {"APickFromTheListSetsTheTextThenRaisesClick",
         {{Action::Press, "List"}, {Action::ArrowDown}, {Action::Type, "5"}},
         {"First.LostFocus 12", "List.GotFocus 650", "List.MouseDown 650", "List.MouseUp 650",
          "List.Click 700", "List.KeyUp 700", "List.KeyPress 700", "List.KeyUp 7005"}},
        {"KeysInALockedResultReachItsHandlersAndLeaveItsText",
         {{Action::Press, "Shown"}, {Action::Type, "5"}, {Action::Backspace}, {Action::OtherKey}},
         {"First.LostFocus 12", "Shown.GotFocus 7", "Shown.MouseDown 7", "Shown.MouseUp 7",
          "Shown.KeyPress 7", "Shown.KeyUp 7", "Shown.KeyPress 7", "Shown.KeyUp 7",
          "Shown.KeyUp 7"}},
        {"TextPastedWithoutAKeyIsFollowedByKeyUp",
         {{Action::Paste, "45"}, {Action::Paste, "6"}},
         {"First.KeyUp 1245", "First.KeyUp 12456"},
         "12456"},
        {"CtrlVPastesWithTheKeyUpsOfItsTwoKeysOnly",
         {{Action::PasteKeys, "45"}},
         {"First.KeyUp 1245", "First.KeyUp 1245"},
         "1245"},
        {"TypingGoesOnAtTheCaretAfterAHandlerLeftTheTextAlone",
         {{Action::Type, "45"}, {Action::Tab, "Second"}, {Action::Type, "x"}},
         {"First.KeyPress 12", "First.KeyUp 124", "First.KeyPress 124", "First.KeyUp 1245",
          "First.LostFocus 1245", "Second.GotFocus ", "Second.KeyUp ", "Second.KeyPress ",
          "Second.KeyUp x"},
         "1245"},
    };
    return scenarios;
}

}  // namespace brevolt::test
