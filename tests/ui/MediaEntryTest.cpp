// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeHost.h"
#include "Probe.h"
#include "User.h"
#include "ui/WindowRegistry.h"

namespace brevolt::test {
namespace {

using Log = std::vector<std::string>;

// The Probe filling its two fields from a file, as a window does.
class FileProbe : public Probe {
  public:
    using Probe::Probe;
    bool TakesMediaFile() const override { return true; }
    // Fills the fields through EnterText, not by assigning Text, so that their handlers run as
    // they do for a user. A size of 90 ends up in First and 125 attachment bytes in List. The
    // returned lines are what User::OpenMediaFile hands back to the test.
    std::vector<std::string> Form_MediaFile(const MediaFacts& file) override {
        EnterText(First, std::to_string(file.size));
        EnterText(List, std::to_string(file.attachmentBytes));
        return {"filled"};
    }
};

class MediaEntry : public testing::Test {
  protected:
    MediaEntry() {
        windows.Register<FileProbe>([this] { return std::make_unique<FileProbe>(windows); });
        windows.Show<FileProbe>();
        probe = windows.Find<FileProbe>();
    }

    FakeHost host;
    WindowRegistry windows{host};
    User user{windows};
    FileProbe* probe = nullptr;
};

TEST_F(MediaEntry, EachFieldIsEnteredAsTypedOverInOneStrokeAndLeft) {
    // Each event carries the text at that moment: KeyPress still sees 12 and KeyUp already sees
    // 90, with one pair for the whole number, not one for each digit. First is left before List is
    // entered.
    const Log events = {"First.GotFocus 12",  "First.KeyPress 12", "First.KeyUp 90",
                        "First.LostFocus 90", "List.GotFocus 650", "List.KeyPress 650",
                        "List.KeyUp 125",     "List.LostFocus 125"};
    struct Case {
        const char* name;
        std::string rewriteOnKeyPress;
    };
    // The stroke replaces what the field holds, whatever its KeyPress made of it.
    const std::vector<Case> cases = {{"over the text as it was", ""},
                                     {"over a text that KeyPress rewrote", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left 90 and 125 here, so the old texts are put back, and the log is
        // cleared only after that.
        probe->First.Text = "12";
        probe->List.Text = "650";
        probe->rewriteOnKeyPress = c.rewriteOnKeyPress;
        probe->log.clear();
        EXPECT_EQ(user.OpenMediaFile(*probe, {.size = 90, .attachmentBytes = 125}), Log{"filled"});
        EXPECT_EQ(probe->log, events);
    }
}

TEST_F(MediaEntry, TheFocusStaysWhereItWas) {
    user.Click(probe->Second);
    probe->log.clear();
    user.OpenMediaFile(*probe, {.size = 3, .attachmentBytes = 700});
    // Typed into whichever field has the focus, so a 4 in Second shows that filling First and List
    // did not keep it.
    user.Type("4");
    EXPECT_EQ(probe->log.back(), "Second.KeyUp 4");
    EXPECT_EQ(probe->First.Text, "3");
    EXPECT_EQ(probe->List.Text, "700");
}

}  // namespace
}  // namespace brevolt::test
