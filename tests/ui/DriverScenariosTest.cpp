// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "EventScenarios.h"
#include "FakeHost.h"
#include "Probe.h"
#include "User.h"
#include "ui/WindowRegistry.h"

namespace brevolt::test {
namespace {

// Replays each entry of the scenario table through User against a Probe on a FakeHost, then
// compares the handlers' log and First's text with what the entry expects. SetUp opens the Probe
// and clicks First, so every scenario starts with the focus there, and Play turns one Step into
// calls on User. The host, registry and user are declared in that order because each is built from
// the one before.
class DriverScenario : public testing::TestWithParam<EventScenario> {
  protected:
    void SetUp() override {
        windows.Register<Probe>([this] { return std::make_unique<Probe>(windows); });
        windows.Show<Probe>();
        probe = windows.Find<Probe>();
        user.Click(probe->First);
        // Drops what opening the window and the click logged, since a scenario lists only the
        // events of its own steps.
        probe->log.clear();
    }

    void Play(const Step& step) {
        switch (step.action) {
            case Action::Type:
                return user.Type(step.argument);
            case Action::Backspace:
                return user.Type("\b");
            case Action::OtherKey:
                return user.PressOtherKey();
            case Action::Tab:
                return user.Tab(probe->Named(step.argument));
            case Action::Press:
            case Action::Click:
                return user.Click(probe->Named(step.argument));
            case Action::Choose:
                return user.Click(probe->Choice[std::stoi(step.argument)]);
            case Action::ArrowDown: {
                auto& list = static_cast<ComboBox&>(*user.Focused());
                // Picks the item after the list's present text, as 700 after 650 in the table. On
                // the last item, or with a text that is not in the list, nothing is picked, but
                // the key still follows.
                const auto item = std::find(list.Items.begin(), list.Items.end(), list.Text);
                if (item != list.Items.end() && item + 1 != list.Items.end())
                    user.Pick(list, *(item + 1));
                return user.PressOtherKey();
            }
            case Action::Paste:
                return user.Paste(step.argument);
            case Action::PasteKeys:
                // V's release reads the paste, then Ctrl's release.
                user.Paste(step.argument);
                return user.PressOtherKey();
        }
    }

    FakeHost host;
    WindowRegistry windows{host};
    User user{windows};
    Probe* probe = nullptr;
};

TEST_P(DriverScenario, DeliversWhatTheBindingDelivers) {
    for (const Step& step : GetParam().steps) Play(step);
    EXPECT_EQ(probe->log, GetParam().events);
    EXPECT_EQ(probe->First.Text, GetParam().firstText);
}

INSTANTIATE_TEST_SUITE_P(Events, DriverScenario, testing::ValuesIn(EventScenarios()),
                         ScenarioName());

}  // namespace
}  // namespace brevolt::test
