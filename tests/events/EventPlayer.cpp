// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <variant>

#include "CapturedErrors.h"
#include "FakeHost.h"
#include "FakePlatform.h"
#include "User.h"
#include "WindowTable.h"
#include "app/MainProg.h"
#include "app/Windows.h"
#include "numtext/TextToNumber.h"
#include "settings/SettingsFile.h"
#include "ui/Problem.h"
#include "ui/WindowRegistry.h"

namespace brevolt::test {
namespace {

// Play trims the trail to this length only after an event without a fault, so a Finding can list
// slightly more: closing the main window adds two entries, which makes 62 at most.
constexpr std::size_t RecentEvents = 60;

// A fault seen while an event was played.
struct Fault {
    // Becomes the Finding's text. Fault does not derive from std::exception, so Play needs a
    // separate catch for it.
    std::string what;
};
// A relative name, which ReadAll opens in the working directory. FileText writes it anew at each
// call, so players that run at the same time need a folder each.
const char* const CheckFile = "roundtrip.ini";

// One typing event joins one to three of these, so with the two-character entries it sends up to
// six characters. Backspace and Enter are among them.
const std::vector<std::string> Keys = {"0", "1", "2", "5", "9", "a",  "x",  "e",  "E",
                                       ".", ",", "-", "+", " ", "\b", "\r", "00", "12"};
// Besides plain nonsense there are values just past a limit: 32768 and -32769 for 16 bits,
// 2147483648 for signed 32 bits, 1e999 for a double. WithoutPastes reads this list too, so an
// entry that spells an infinity or a NaN is at once excused wherever it is shown.
const std::vector<std::string> Pastes = {"123456789012345678901234567890",
                                         "1e308",
                                         "-1e308",
                                         "1e-320",
                                         "nan",
                                         "inf",
                                         "-inf",
                                         "\x01\x02\x7f",
                                         "\t",
                                         "\xc3\xa9\xe2\x82\xac",
                                         "1,5",
                                         "1.5",
                                         "-",
                                         "e",
                                         "+",
                                         " ",
                                         "9999999999",
                                         "0",
                                         "00.00",
                                         "-0",
                                         "1e999",
                                         "4294967296",
                                         "32768",
                                         "-32769",
                                         "1.7976931348623157e308",
                                         "2147483648",
                                         "0.000001",
                                         ",,,",
                                         "1.2.3"};

// A control counts as out of reach when anything that contains it is disabled or hidden, even if
// its own flags are both set.
bool Reachable(const Control& control) {
    for (const Control* c = &control; c; c = c->Container)
        if (!c->Enabled || !c->Visible) return false;
    return true;
}

// Act offers only these for Tab and focus events. A label or a picture can be clicked but is never
// given the focus.
bool TakesFocus(const Control& control) {
    switch (control.Kind) {
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            return Reachable(control);
        default:
            return false;
    }
}

bool IsField(const Control& control) {
    return control.Kind == ControlKind::TextBox || control.Kind == ControlKind::ComboBox;
}

// Keeps the trail and the fault texts on plain ASCII: a tab comes out as \x09 and the byte 0xc3 as
// \xc3 (0xc3 >> 4 is 12, digit c; 0xc3 & 15 is 3). A backslash in the text is not escaped.
std::string Printable(const std::string& text) {
    std::string out;
    // Unsigned, because a negative char shifted right would index before the start of digits.
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            static const char digits[] = "0123456789abcdef";
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// "inf" or "nan" in any case, anywhere in the text.
bool ShowsInfinityOrNaN(const std::string& text) {
    // The word must be given in lower case, as only the text is lowered. A match inside a longer
    // word counts as well, so "Info" is taken for an infinity.
    const auto at = [&](std::size_t i, const char* word) {
        for (std::size_t k = 0; word[k]; ++k)
            if (i + k >= text.size() ||
                std::tolower(static_cast<unsigned char>(text[i + k])) != word[k])
                return false;
        return true;
    };
    for (std::size_t i = 0; i < text.size(); ++i)
        if (at(i, "inf") || at(i, "nan")) return true;
    return false;
}

// The text without the pasted words that spell an infinity or a NaN: what the user pasted may be
// shown as pasted, in its field or wherever a window shows that field's text as it is.
std::string WithoutPastes(std::string text) {
    for (const std::string& pasted : Pastes) {
        if (!ShowsInfinityOrNaN(pasted)) continue;
        // The search goes on from the same place, since the erasing has moved the rest of the text
        // there. Case matters here, unlike in ShowsInfinityOrNaN: "INF" is left in and is still
        // reported.
        for (auto at = text.find(pasted); at != std::string::npos; at = text.find(pasted, at))
            text.erase(at, pasted.size());
    }
    return text;
}

// Binary, so that CR LF arrives unchanged for CheckFileText. A file that cannot be opened reads as
// an empty text.
std::string ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The settings file that the record and the check box give.
std::string FileText(const Settings& settings, std::int16_t saveOnExit) {
    if (!SettingsFile(CheckFile).WriteSettingsFile(settings, saveOnExit)) return "(not written)";
    return ReadAll(CheckFile);
}

// Returns what is wrong with the text, or nothing. Only CR LF pairs count as line ends, there must
// be SettingsLineCount of them, and nothing may follow the last one.
std::optional<std::string> CheckFileText(const std::string& text) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++lines;
            // Steps over the LF of the pair, which the next round would otherwise take for a bare
            // line end.
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n') {
            return "a line end other than CR LF in the settings file";
        }
    }
    if (lines != SettingsLineCount || text.empty() || text.back() != '\n')
        return "the settings file has " + std::to_string(lines) + " lines";
    return std::nullopt;
}

// The working of a window's results: its values are numbers, and the result named Result (the
// one of the video, audio and hard-disk windows) is what it ends in, or it says why there is none.
// One sheet of each other window is built, as its results share it.
std::optional<std::string> WorkingFault(const Form& form, const std::set<const void*>& pasted) {
    // Controls in pasted are passed over, as their workings may rightly show what the user pasted.
    bool sharedChecked = false;
    for (const Control* control : form.Controls()) {
        if (!control->Working || pasted.contains(control)) continue;
        const bool result = control->Name == "Result";
        // With controls A, B and Result that all have a working, A's sheet is built for both A and
        // B, and Result's is built as well, wherever it stands in the order.
        if (!result && sharedChecked) continue;
        sharedChecked = sharedChecked || !result;
        const WorkingSheet sheet = control->Working();
        for (const SheetLine& line : sheet.lines)
            if (ShowsInfinityOrNaN(line.value))
                return control->Name + "'s working shows \"" + Printable(line.value) + "\"";
        // The two are equal when both are empty or both are filled, so a titled sheet must have
        // exactly one of them. A sheet without a title is let through.
        if (!sheet.title.empty() && sheet.shownAs.empty() == sheet.reason.empty())
            return control->Name + "'s working neither shows a result nor says why";
        if (result && sheet.shownAs != control->Text)
            return control->Name + " shows \"" + Printable(control->Text) +
                   "\" but its working ends in \"" + Printable(sheet.shownAs) + "\"";
    }
    return std::nullopt;
}

}  // namespace

// One run of the program, from the main window's Load to its close.
class EventPlayer::Program {
  public:
    // Shows the main window at once, so a fault in its loading already comes up while the Program
    // is being built.
    explicit Program(const Separators& regional) : separators(regional) {
        RegisterWindows(windows, settings, fitSettings, separators, platform);
        windows.Show<MainProg>();
    }

    // The order of these members matters: host must exist before windows, and windows before user.
    // Destruction runs the other way, so the windows go while the host, settings and platform they
    // were registered with still exist.
    FakeHost host;
    Settings settings;
    FitSettings fitSettings;
    Separators separators;
    FakePlatform platform;
    WindowRegistry windows{host};
    User user{windows};
    Settings checked;  // the record as last checked
    // Makes the first Check test the settings file even when the record still equals a newly made
    // one. It starts again with each Program.
    bool everChecked = false;
};

// The one generator serves the whole run, restarts of the program included, so a seed gives the
// same choices again with the same standard library, whose distributions are not fixed by the C++
// standard.
EventPlayer::EventPlayer(std::uint64_t seed, Separators separators)
    : random_(seed), separators_(std::move(separators)) {}

// Defined here because Program is complete only in this file, and destroying program_ needs the
// complete type.
EventPlayer::~EventPlayer() = default;

// Each round plays one event and then checks everything, and the first fault ends the run. The
// first round of a new player only starts the program, so Play(1) tests just the start. A later
// call goes on with the same program.
std::optional<Finding> EventPlayer::Play(long count) {
    // A handler that fails is caught by the dispatch, which says so on standard error.
    const CapturedErrors errors;
    for (long i = 0; i < count; ++i) {
        std::optional<std::string> fault;
        try {
            if (!program_) {
                program_ = std::make_unique<Program>(separators_);
                recent_.push_back("start the program");
            } else {
                Act();
            }
            // Counts rounds, including those where Act found nothing fitting to do. A round that
            // throws is not counted.
            ++played_;
            fault = Check();
            // What was said on standard error replaces the fault that Check found, as a failed
            // handler is the likelier cause.
            if (const std::string said = errors.Text(); !said.empty()) fault = said;
        } catch (const Fault& seen) {
            fault = seen.what;
        } catch (const std::exception& e) {
            fault = std::string("an exception escaped: ") + e.what();
        }
        if (fault) return Finding{*fault, {recent_.begin(), recent_.end()}};
        while (recent_.size() > RecentEvents) recent_.pop_front();
    }
    return std::nullopt;
}

// Picks an open window and then one of twelve equally likely numbers: clicks and typing have three
// each, the other events one. An event that does not fit the moment returns without an entry in
// the trail.
void EventPlayer::Act() {
    Program& program = *program_;
    User& user = program.user;
    // n must be at least 1, since n - 1 would wrap round at 0. Hence each list below is tested for
    // being empty before it is picked from.
    const auto pick = [this](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    };
    const std::vector<Form*> forms = program.windows.OpenForms();
    Form& form = *forms[pick(forms.size())];
    const auto& controls = form.Controls();

    // The focused control, if its window is still open.
    Control* focused = nullptr;
    // The user's remembered pointer is only compared, never followed, because its control may have
    // gone with its window.
    for (Form* open : forms)
        for (Control* control : open->Controls())
            if (control == user.Focused()) focused = control;
    // The focused field may belong to another window than form, so the typing events name the
    // field alone instead of calling describe.
    const bool typing = focused && IsField(*focused) && Reachable(*focused);

    // Called before the event is played, so that an event that throws is in the trail and no name
    // is read from a control that the event removed.
    const auto describe = [&](const std::string& what, const Control* control) {
        recent_.push_back(what + (control ? " " + control->Name : "") + " in \"" + form.Caption +
                          "\"");
    };

    switch (pick(12)) {
        case 0:
        case 1:
        case 2: {
            std::vector<Control*> clickable;
            for (Control* control : controls) {
                // A picture is always worth a click, a label only when its window handles the
                // click.
                const bool answers =
                    control->Kind == ControlKind::Picture ||
                    (control->Kind == ControlKind::Label && form.Handles(*control, Event::Click));
                if (Reachable(*control) && (TakesFocus(*control) || answers))
                    clickable.push_back(control);
            }
            if (clickable.empty()) return;
            Control& control = *clickable[pick(clickable.size())];
            // Ending the program is rarer than any other click.
            if (&control == &program.windows.Find<MainProg>()->Defaults && pick(4) != 0) return;
            describe("click", &control);
            return user.Click(control);
        }
        case 3:
        case 4:
        case 5: {
            if (!typing) return;
            std::string keys;
            for (std::size_t n = 1 + pick(3); n > 0; --n) keys += Keys[pick(Keys.size())];
            recent_.push_back("type \"" + Printable(keys) + "\" into " + focused->Name);
            // A field whose keys run no handler keeps the pasted text under what is typed.
            if (form.Handles(*focused, Event::KeyUp)) pasted_.erase(focused);
            return user.Type(keys);
        }
        case 6:
            if (!typing) return;
            // The coin is tossed once and the choice kept in the wording: the return below reads
            // it back from the word "press", so the two must change together.
            recent_.push_back(pick(2) ? "press Home in " + focused->Name
                                      : "select all and delete in " + focused->Name);
            if (form.Handles(*focused, Event::KeyUp)) pasted_.erase(focused);
            return recent_.back().starts_with("press") ? user.PressOtherKey() : user.DeleteAll();
        case 7: {
            if (!typing) return;
            const std::string text = Pastes[pick(Pastes.size())];
            recent_.push_back("paste \"" + Printable(text) + "\" into " + focused->Name);
            // From now on Check excuses this field from the number test and the test of its
            // working.
            pasted_.insert(focused);
            return user.Paste(text);
        }
        case 8: {
            std::vector<Control*> focusable;
            for (Control* control : controls)
                if (TakesFocus(*control)) focusable.push_back(control);
            if (focusable.empty()) return;
            // Tab follows the order of Controls. From the last control, or when the focus is in
            // another window, it goes to the first.
            auto next = std::find(focusable.begin(), focusable.end(), focused);
            Control& to =
                *(next == focusable.end() || next + 1 == focusable.end() ? focusable.front()
                                                                         : *(next + 1));
            describe("tab to", &to);
            return user.Tab(to);
        }
        case 9: {
            std::vector<ComboBox*> lists;
            for (Control* control : controls)
                if (control->Kind == ControlKind::ComboBox && Reachable(*control) &&
                    !static_cast<ComboBox*>(control)->Items.empty())
                    lists.push_back(static_cast<ComboBox*>(control));
            if (lists.empty()) return;
            ComboBox& list = *lists[pick(lists.size())];
            // A copy, so that it stays valid if a handler run by the pick changes the list.
            const std::string item = list.Items[pick(list.Items.size())];
            describe("pick \"" + item + "\" from", &list);
            return user.Pick(list, item);
        }
        case 10: {
            // The close box; the main window's ends the program.
            if (&form == program.windows.Find<MainProg>() && pick(8) != 0) return;
            describe("close", nullptr);
            // From here on the window is the main one, and closing it must end the program and
            // bring back the saved settings at the next start.
            if (&form != program.windows.Find<MainProg>()) return program.windows.Unload(form);
            const std::int16_t saved =
                static_cast<std::int16_t>(program.windows.Find<MainProg>()->SaveOnExit.Value);
            // Both this and the check box are copied before Unload, as neither can be read from
            // the old Program once it is replaced.
            const Settings before = program.settings;
            program.windows.Unload(form);
            if (!program.host.quit) throw Fault{"closing the main window went on"};
            // Destroys the old Program, so program, user, form and the control pointers above must
            // not be used after this line.
            program_ = std::make_unique<Program>(separators_);
            // The set holds addresses of the old windows' controls, which new controls might be
            // given again.
            pasted_.clear();
            recent_.push_back("start the program");
            // Both records are written with the same flag, so only a difference in the settings
            // can make the texts differ. Without save on exit nothing is compared.
            if (saved && FileText(before, 1) != FileText(program_->settings, 1))
                throw Fault{"the settings saved on exit did not come back at start"};
            return;
        }
        default: {
            // The focus moves to another window's control without a key or a click.
            std::vector<Control*> focusable;
            for (Control* control : controls)
                if (TakesFocus(*control)) focusable.push_back(control);
            if (focusable.empty()) return;
            Control& to = *focusable[pick(focusable.size())];
            describe("focus", &to);
            return user.Focus(to);
        }
    }
}

std::optional<std::string> EventPlayer::Check() {
    Program& program = *program_;
    for (const Form* form : program.windows.OpenForms()) {
        for (const Control* control : form->Controls()) {
            if (ShowsInfinityOrNaN(WithoutPastes(control->Text)))
                return control->Name + " shows \"" + Printable(control->Text) + "\"";
        }
        // No list means that the window's type is unknown to GuardedFields. That is a fault, so a
        // new window cannot go unchecked unnoticed.
        const auto guarded = GuardedFields(*form);
        if (!guarded) return "the player does not know the window " + WindowName(typeid(*form));
        for (const Control* field : *guarded) {
            if (pasted_.contains(field)) continue;
            // An empty field is allowed; anything else must read as a number with the program's
            // separators.
            if (!field->Text.empty() && !IsNumberText(field->Text, program.separators))
                return field->Name + " holds \"" + Printable(field->Text) + "\"";
        }
        // A working is built only for a window whose texts have changed since it was checked:
        // building every sheet after every event would double the time of a run.
        std::string texts = std::to_string(program.settings.InterlOverhead);
        // The zero byte keeps neighbouring texts apart: "1" and "23" would otherwise give the same
        // key as "12" and "3".
        for (const Control* control : form->Controls()) texts += '\0' + control->Text;
        // Stores the new key and compares the one it replaces. A window seen for the first time
        // has an empty key, which never matches, so it is always checked.
        if (std::exchange(workingChecked_[form], texts) != texts)
            if (auto fault = WorkingFault(*form, pasted_)) return fault;
    }

    const Settings& settings = program.settings;
    // Writing and reading the file after every event would be wasted work, so it is done only when
    // the record has changed.
    if (program.everChecked && settings == program.checked) return std::nullopt;
    program.checked = settings;
    program.everChecked = true;
    for (const SettingsLine& line : SettingsLines) {
        // Only the lines whose target is a double field are tested; *field is the pointer to
        // member, applied to settings.
        if (const auto* field = std::get_if<double Settings::*>(&line.target))
            if (!std::isfinite(settings.**field)) return "a settings field is not finite";
    }
    const std::int16_t saveOnExit =
        static_cast<std::int16_t>(program.windows.Find<MainProg>()->SaveOnExit.Value);
    const std::string written = FileText(settings, saveOnExit);
    if (auto fault = CheckFileText(written)) return fault;
    Settings reread;
    std::int16_t rereadSaveOnExit = 0;
    // Must read the file before the next FileText call writes over it. The text to compare with is
    // kept in written.
    SettingsFile(CheckFile).CheckSettingsFile(reread, rereadSaveOnExit);
    // The reread record is written once more and the texts compared, not the records, so digits
    // that the file does not keep are no fault.
    if (FileText(reread, rereadSaveOnExit) != written)
        return "the settings read back differ from those written:\n" + written;
    return std::nullopt;
}

}  // namespace brevolt::test
