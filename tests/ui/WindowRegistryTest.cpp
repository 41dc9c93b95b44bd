// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CapturedErrors.h"
#include "FakeHost.h"
#include "User.h"
#include "ui/Form.h"
#include "ui/WindowRegistry.h"

namespace brevolt {
namespace {

// A window that nothing registers.
class Unregistered : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Unregistered";
    explicit Unregistered(WindowRegistry& registry)
        : Form(registry, Context, "Unregistered", 100, 100) {}
};

// Kept outside the window, so that the tallies outlive it and add up over several instances.
struct Counts {
    int loads = 0;
    int unloads = 0;
    std::vector<std::string> clicks;
};

class Sample : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Sample";
    Sample(WindowRegistry& registry, Counts& counts)
        : Form(registry, Context, "Sample", 3000, 2000), counts_(counts) {
        On(Options, Event::Click, &Sample::Options_Click);
        On(Close, Event::Click, &Sample::Close_Click);
        On(Fail, Event::Click, &Sample::Fail_Click);
        On(Odd, Event::Click, &Sample::Odd_Click);
        On(Missing, Event::Click, &Sample::Missing_Click);
    }
    void Form_Load() override {
        ++counts_.loads;
        Field.Text = "loaded";
    }
    void Form_Unload() override { ++counts_.unloads; }

    TextBox Field{*this, "Field", {0, 0, 1000, 300}};
    Button Close{*this, "Close", {0, 400, 1000, 300}, "Close"};
    Button Fail{*this, "Fail", {0, 800, 1000, 300}, "Fail"};
    Button Odd{*this, "Odd", {0, 1200, 1000, 300}, "Odd"};
    Button Missing{*this, "Missing", {0, 1600, 1000, 300}, "Missing"};
    // Three options that share one handler. The tests do not look at their places, hence the tiny
    // rectangles.
    OptionArray Options{*this, "Options", {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}}, {}};

  private:
    // Notes the index and then the values of all the options as the handler finds them: "2:001" is
    // a Click on the third with only the third one on.
    void Options_Click(int index) {
        std::string state;
        for (int i = 0; i < Options.Count(); ++i) state += std::to_string(Options[i].Value);
        counts_.clicks.push_back(std::to_string(index) + ":" + state);
    }
    void Close_Click() {
        windows.Unload(*this);
        Field.Text = "still here";  // the form outlives its own handler
    }
    // A standard exception, whose text is to appear in the error line. The int thrown by the next
    // handler has no text, so that line says "unknown exception".
    void Fail_Click() { throw std::runtime_error("no"); }
    void Odd_Click() { throw 42; }
    // Here the exception comes from the registry itself, while a handler is running.
    void Missing_Click() { windows.Show<Unregistered>(); }

    Counts& counts_;
};

class Registry : public testing::Test {
  protected:
    Registry() {
        // Registers how to make a Sample, not a finished one, so a showing after an unload gets a
        // new window. All of them count into the same counts.
        windows.Register<Sample>([this] { return std::make_unique<Sample>(windows, counts); });
    }
    test::FakeHost host;
    // Built on host, as user is on windows, so the three have to be declared in this order.
    WindowRegistry windows{host};
    Counts counts;
    test::User user{windows};
};

TEST_F(Registry, ShowingAnOpenWindowOnlyBringsItToTheFront) {
    windows.Show<Sample>();
    Sample* first = windows.Find<Sample>();
    first->Field.Text = "edited";
    windows.Show<Sample>();
    EXPECT_EQ(windows.Find<Sample>(), first);
    EXPECT_EQ(first->Field.Text, "edited");
    EXPECT_EQ(counts.loads, 1);
    // The first showing opens the window and presents it, the second presents it again without
    // opening it.
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"open Sample", "present Sample", "present Sample"}));
}

TEST_F(Registry, UnloadingDiscardsTheWindowAndTheNextShowingStartsAfresh) {
    windows.Show<Sample>();
    // Closes the window from inside its own handler, which goes on to write to the window after
    // Unload.
    user.Click(windows.Find<Sample>()->Close);
    EXPECT_EQ(windows.Find<Sample>(), nullptr);
    EXPECT_EQ(counts.unloads, 1);
    windows.Show<Sample>();
    // The new window has its own text, not the "still here" that the old one was left with.
    EXPECT_EQ(windows.Find<Sample>()->Field.Text, "loaded");
    EXPECT_EQ(counts.loads, 2);
}

TEST_F(Registry, EndingTheProgramClosesEveryWindowWithoutHandlers) {
    windows.Show<Sample>();
    windows.EndProgram();
    EXPECT_EQ(windows.Find<Sample>(), nullptr);
    // Unlike Unload, ending the program does not run Form_Unload.
    EXPECT_EQ(counts.unloads, 0);
    EXPECT_TRUE(host.quit);
}

TEST_F(Registry, SelectingAnOptionInCodeClearsTheOthersThenRunsItsClick) {
    windows.Show<Sample>();
    Sample& sample = *windows.Find<Sample>();
    // Selected by code first, then by a click: both have to run the handler.
    sample.Options.Select(2);
    user.Click(sample.Options[0]);
    // In both entries exactly one value is 1, so the other options had been cleared before the
    // handler ran.
    EXPECT_EQ(counts.clicks, (std::vector<std::string>{"2:001", "0:100"}));
    EXPECT_EQ(sample.Options.Selected(), 0);
}

TEST_F(Registry, AFailingHandlerDoesNotEscape) {
    windows.Show<Sample>();
    EXPECT_NO_THROW(user.Click(windows.Find<Sample>()->Fail));
    // A failed handler does not cost the user the window.
    EXPECT_NE(windows.Find<Sample>(), nullptr);
}

TEST_F(Registry, AFailingHandlerLeavesOneLineNamingItsWindowAndHandler) {
    windows.Show<Sample>();
    Sample& sample = *windows.Find<Sample>();
    // The line is compared whole, with its line end, so a second message or further text would
    // fail the case. The three handlers fail with a standard exception, a thrown int and an error
    // from the registry.
    const struct {
        Button& button;
        std::string line;
    } cases[] = {
        {sample.Fail, "brevolt: Sample.Fail_Click failed: no\n"},
        {sample.Odd, "brevolt: Sample.Odd_Click failed: unknown exception\n"},
        {sample.Missing,
         "brevolt: Sample.Missing_Click failed: window not registered: Unregistered\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button.Name);
        // Made anew in each pass, so that the text holds the output of this one click.
        test::CapturedErrors errors;
        user.Click(c.button);
        EXPECT_EQ(errors.Text(), c.line);
    }
}

TEST_F(Registry, HandlersAreNamedByControlEventAndPlaceInTheirArray) {
    windows.Show<Sample>();
    const Sample& sample = *windows.Find<Sample>();
    EXPECT_EQ(HandlerName(sample.Field, Event::KeyUp), "Field_KeyUp");
    // A member of an array has its index in brackets after the event; a single control like Field
    // has none.
    EXPECT_EQ(HandlerName(sample.Options[2], Event::Click), "Options_Click(2)");
}

}  // namespace
}  // namespace brevolt
